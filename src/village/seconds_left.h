#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/game_manager.h"

namespace brinewick {

/// What a countdown to `stamp` shows a second after `shown`. It steps evenly, but follows the clock when that has run
/// away from it, as it has when the machine wakes from sleep.
inline std::int64_t NextSecondsLeft(std::int64_t shown, std::int64_t stamp) {
  const std::int64_t stepped = shown - 1;
  const std::int64_t left = stamp - GameManager::CurTimestampInSecs();
  return std::max<std::int64_t>(std::abs(left - stepped) > 1 ? left : stepped, 0);
}

}  // namespace brinewick
