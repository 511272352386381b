// Runs the tests of a program. What a test logs is printed only when the test fails, so that the errors which a test
// brings about on purpose do not read as faults, and the log of a failure stands beside its failure.

#include <gmock/gmock.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/log.h"

namespace brinewick {
namespace {

class LogOfFailedTests : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    const std::scoped_lock lock(_mutex);
    if (test.result()->Failed() && !_entries.empty()) {
      std::fprintf(stderr, "%s.%s logged:\n", test.test_suite_name(), test.name());
      for (const LogEntry& entry : _entries) std::fprintf(stderr, "  %s: %s\n", Name(entry.type), entry.text.c_str());
    }
    _entries.clear();
  }

 private:
  std::mutex _mutex;
  std::vector<LogEntry> _entries;
  // What the game prints outside the tests.
  Log::Hook _hook{[this](const LogEntry& entry) {
    if (entry.type < LogType::Warning) return;
    const std::scoped_lock lock(_mutex);
    _entries.push_back(entry);
  }};
};

}  // namespace
}  // namespace brinewick

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  brinewick::Log::PrintNothing();
  testing::UnitTest::GetInstance()->listeners().Append(new brinewick::LogOfFailedTests);
  return RUN_ALL_TESTS();
}
