#include "engine/time/background_job.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brinewick {
namespace {

struct OwnedPump {
  const void* owner;
  BetweenFrames::Pump pump;
};

/// Main thread only. A pump may add or remove pumps while it runs.
std::vector<OwnedPump>& Pumps() {
  static std::vector<OwnedPump> pumps;
  return pumps;
}

}  // namespace

void BetweenFrames::Add(const void* owner, Pump pump) { Pumps().push_back({owner, std::move(pump)}); }

void BetweenFrames::Remove(const void* owner) {
  std::erase_if(Pumps(), [owner](const OwnedPump& each) { return each.owner == owner; });
}

void BetweenFrames::RunAll(SteadyClock::time_point until) {
  std::vector<const void*> owners;
  for (const OwnedPump& each : Pumps()) owners.push_back(each.owner);
  for (const void* owner : owners) {
    auto& pumps = Pumps();
    const auto found =
        std::find_if(pumps.begin(), pumps.end(), [owner](const OwnedPump& each) { return each.owner == owner; });
    if (found == pumps.end()) continue;
    // A copy, since the pump may remove itself.
    const Pump pump = found->pump;
    if (!pump(until)) Remove(owner);
  }
}

BackgroundJob::BackgroundJob(std::function<bool()> slice) : _slice(std::move(slice)) {
  if constexpr (kHasThreads) {
    _thread = std::thread([this] {
      while (!_stopping && _slice()) {
      }
    });
  } else {
    // At least one slice a frame, and more while the frame's share of time lasts.
    BetweenFrames::Add(this, [this](BetweenFrames::SteadyClock::time_point until) {
      do {
        if (!_slice()) return false;
      } while (BetweenFrames::SteadyClock::now() < until);
      return true;
    });
  }
}

BackgroundJob::~BackgroundJob() {
  _stopping = true;
  if (_thread.joinable()) _thread.join();
  BetweenFrames::Remove(this);
}

}  // namespace brinewick
