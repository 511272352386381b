/*
 * Hands out the recorded log by level and ends or restarts the host of a test.
 */
#include "support/host_test.h"

namespace brinewick {

std::vector<std::string> LogRecorder::Take(LogType type) {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> texts;
  // Taken entries are removed, the others stay in order.
  std::erase_if(_entries, [&](const LogEntry& entry) {
    if (entry.type == type) texts.push_back(entry.text);
    return entry.type == type;
  });
  return texts;
}

HostTest::~HostTest() {
  for (const std::string& text : log.Take(LogType::Exception)) ADD_FAILURE() << "Logged exception: " << text;
}

void HostTest::RestartHost() {
  // Read from the old host, which must be gone before another opens the same directory.
  const HostOptions options{
      .dataDirectory = directory.Path(), .seed = host->random.Bits(), .manualTime = host->clock.Now()};
  host.reset();
  host = std::make_unique<Host>(options);
}

}  // namespace brinewick
