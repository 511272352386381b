#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "engine/sound/sound_device.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"
#include "engine/time/system_timers.h"

namespace brinewick {

/// A debug build logs more and has the developer panel.
#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

class IAdService;
class IAnalyticsService;

/// What the game, a test and the playtest tool each choose about the world outside.
struct HostOptions {
  std::filesystem::path dataDirectory;
  std::filesystem::path contentDirectory = InstalledContentDirectory();
  /// None for a different run every time.
  std::optional<std::uint64_t> seed;
  /// Where a manual clock starts; none for the machine's clock.
  std::optional<UtcTime> manualTime;
  /// In place of the configured one: the message with which every ad fails to load, or empty for none to fail.
  std::optional<std::string> adLoadError = std::nullopt;
  SoundOutput soundOutput = SoundOutput::Silent;
};

/// Everything the game takes from the world outside it, in one place so that a test can set it. There is one at a time.
class Host {
 public:
  /// Throws, with a line for the player, when the data directory cannot be used.
  explicit Host(const HostOptions& options);
  /// Saves the settings.
  ~Host();

  static Host& Get() { return *_current; }

  /// A file below the content directory, such as "data/VikingNames.txt"; none when it cannot be read.
  std::optional<std::string> ReadContent(std::string_view name) const;
  /// Sets a manual clock on, or back, as a player sets a phone's clock, and returns when the timers that are due have
  /// fired. The time that has really passed stays as it was.
  void AdvanceClock(double seconds);
  /// Lets time go by on a manual clock, and returns when the timers that are due have fired.
  void PassTime(double seconds);

  // The outside services: stand-ins made on first use, unless others were set before that. Main thread only.
  /// Throws when the ad configuration is missing or broken.
  IAdService& Ads();
  IAnalyticsService& Analytics();
  void SetAds(std::unique_ptr<IAdService> service);

  const std::filesystem::path dataDirectory;
  const std::filesystem::path contentDirectory;

 private:
  static inline Host* _current = nullptr;
  // Taken before any file in the directory is looked at.
  DataDirectoryLock _lock;

 public:
  Settings settings;
  Clock clock;
  SystemTimers timers;
  SoundDevice sound;
  Random random;
  /// Apart from `random`, and mixed with the time, so that a restart with the same seed repeats no identity.
  Random guidSource;
  /// For tests: the game writes no save and the village plays no intro.
  bool withoutSavesOrIntro = false;
  bool isDebugBuild = kIsDebugBuild;
  bool isNetworkReachable = true;
  int targetFrameRate = 60;

 private:
  const std::optional<std::string> _adLoadError;
  std::unique_ptr<IAnalyticsService> _analytics;
  std::unique_ptr<IAdService> _ads;
};

}  // namespace brinewick
