#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/log.h"
#include "playtest/scratch/temporary_directory.h"

namespace brinewick {

/// Keeps what is logged while it lives.
class LogRecorder {
 public:
  /// The texts of that level since they were last taken.
  std::vector<std::string> Take(LogType type);

 private:
  std::mutex _mutex;
  std::vector<LogEntry> _entries;
  Log::Hook _hook{[this](const LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back(entry);
  }};
};

/// A host with the real content, an empty data directory, a fixed seed and a manual clock.
/// The test fails when it ends with a logged exception that it has not taken.
class HostTest : public testing::Test {
 protected:
  static constexpr UtcTime kStartTime =
      std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + std::chrono::hours{12};

  ~HostTest() override;

  /// A new host on the same data directory and at the same time, as after closing and opening the game.
  void RestartHost();

  TemporaryDirectory directory;
  LogRecorder log;
  std::unique_ptr<Host> host =
      std::make_unique<Host>(HostOptions{.dataDirectory = directory.Path(), .seed = 1, .manualTime = kStartTime});
};

}  // namespace brinewick
