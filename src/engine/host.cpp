#include "engine/host.h"

#include <random>

#include "engine/storage/files.h"

namespace brinewick {
namespace {

std::uint64_t UnforeseeableSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace

Host::Host(const HostOptions& options)
    : dataDirectory(options.dataDirectory),
      contentDirectory(options.contentDirectory),
      _lock(dataDirectory),
      settings(dataDirectory / "settings.json"),
      clock(options.manualTime),
      timers(clock),
      random(options.seed ? *options.seed : UnforeseeableSeed()),
      guidSource(random.Bits() ^ Random(clock.Now().time_since_epoch().count()).Bits()) {
  _current = this;
}

Host::~Host() {
  settings.Save();
  _current = nullptr;
}

std::optional<std::string> Host::ReadContent(std::string_view name) const {
  return ReadWholeFile(contentDirectory / name);
}

void Host::AdvanceClock(double seconds) {
  clock.SetManually(clock.Now() + std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(seconds)));
  timers.WaitForDue();
}

}  // namespace brinewick
