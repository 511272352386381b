#include "support/host_test.h"

#include <cstdlib>

namespace brinewick {

TemporaryDirectory::TemporaryDirectory() {
  // In memory where the system offers that, because every save waits for the disk.
  const std::filesystem::path parent =
      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = parent / "brinewick-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> LogRecorder::Take(LogType type) {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> texts;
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
  const HostOptions options{
      .dataDirectory = directory.Path(), .seed = host->random.Bits(), .manualTime = host->clock.Now()};
  host.reset();
  host = std::make_unique<Host>(options);
}

}  // namespace brinewick
