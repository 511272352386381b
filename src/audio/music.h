#pragma once

#include "engine/sound/audio_clip.h"

/// The game's music, and the beds of sound under the village's views.
namespace brinewick::music {

inline constexpr AudioClip kVillage{"music/village"};
inline constexpr AudioClip kContest{"music/contest"};
/// Matches `kContest` bar for bar.
inline constexpr AudioClip kContestMenu{"music/contest_menu"};

inline constexpr AudioClip kDocksAmbience{"ambience/docks"};
inline constexpr AudioClip kHallAmbience{"ambience/hall"};
inline constexpr AudioClip kMarketAmbience{"ambience/market"};
inline constexpr AudioClip kStorageAmbience{"ambience/storage"};
inline constexpr AudioClip kTrapperAmbience{"ambience/trapper"};

}  // namespace brinewick::music
