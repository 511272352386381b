/*
 * Sets up the outside world in an order that matters and hands out its services. Settings, clock,
 * timers and sound are ready once the constructor ends, while ads and analytics are made when
 * first asked for. On a manual clock, time moves only through AdvanceClock and PassTime, and both
 * wait for the timers that fall due.
 */
#include "engine/host.h"

#include <algorithm>
#include <random>

#include "engine/services/stand_in_ad_service.h"
#include "engine/services/stand_in_analytics_service.h"
#include "engine/storage/files.h"

namespace brinewick {
namespace {

std::uint64_t UnforeseeableSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

ServicePace PaceOf(const Clock& clock) { return clock.IsManual() ? ServicePace::Lockstep : ServicePace::Free; }

}  // namespace

// Members are built in the order the class declares them: the lock before the settings, the clock
// before the timers, and `random` before `guidSource`, which uses up one draw of it.
Host::Host(const HostOptions& options)
    : dataDirectory(options.dataDirectory),
      contentDirectory(options.contentDirectory),
      _lock(dataDirectory),
      settings(dataDirectory / "settings.json"),
      clock(options.manualTime),
      timers(clock),
      sound(options.soundOutput, contentDirectory / "audio"),
      random(options.seed ? *options.seed : UnforeseeableSeed()),
      guidSource(random.Bits() ^ Random(clock.Now().time_since_epoch().count()).Bits()),
      _adLoadError(options.adLoadError) {
  _current = this;
}

Host::~Host() {
  // Done while all members still exist and Host::Get still answers.
  settings.SaveAndSettle();
  _current = nullptr;
}

std::optional<std::string> Host::ReadContent(std::string_view name) const {
  return ReadWholeFile(contentDirectory / name);
}

void Host::AdvanceClock(double seconds) {
  clock.SetManually(clock.Now() + std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(seconds)));
  timers.WaitForDue();
}

// A negative time counts as 0 here, whereas AdvanceClock may go back.
void Host::PassTime(double seconds) {
  clock.PassManually(std::chrono::round<Clock::Steady>(std::chrono::duration<double>(std::max(seconds, 0.0))));
  timers.WaitForDue();
}

IAdService& Host::Ads() {
  // If parsing throws, `_ads` stays empty and the next call tries again.
  if (!_ads) {
    AdConfiguration configuration = AdConfiguration::Parse(ReadContent("data/AdService.json").value_or(""));
    if (_adLoadError) configuration.loadError = *_adLoadError;
    _ads = std::make_unique<StandInAdService>(std::move(configuration), PaceOf(clock));
  }
  return *_ads;
}

IAnalyticsService& Host::Analytics() {
  if (!_analytics) _analytics = std::make_unique<StandInAnalyticsService>(dataDirectory, clock, PaceOf(clock));
  return *_analytics;
}

void Host::SetAds(std::unique_ptr<IAdService> service) { _ads = std::move(service); }

}  // namespace brinewick
