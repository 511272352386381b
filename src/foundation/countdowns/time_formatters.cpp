/*
 * Rounds seconds up before formatting them, so that a running countdown shows zero only when no
 * time is left.
 */
#include "foundation/countdowns/time_formatters.h"

#include <fmt/core.h>

#include <cmath>

namespace brinewick {

std::string ClockLikeTimeFormatter::Format(float timeSeconds) const {
  const int seconds = static_cast<int>(std::ceil(timeSeconds));
  // The third argument is the minimum width of both numbers: 65.2 s gives "01:06", or "1:6" with a
  // width of 1.
  return fmt::format("{0:0{2}}:{1:0{2}}", seconds / 60, seconds % 60, _showAtLeastTwoDigits ? 2 : 1);
}

std::string RoundNumbersTimeFormatter::Format(float timeSeconds) const {
  return std::to_string(static_cast<int>(std::ceil(timeSeconds)));
}

}  // namespace brinewick
