#pragma once

#include <string>
#include <utility>

#include "engine/time/clock.h"

namespace brinewick {

// How the options that set up a played game are written, wherever they come from.

/// Such as 2026-12-31T23:50:00Z. Throws otherwise.
UtcTime ParseUtc(const std::string& text);
/// Such as TutoState=2. Throws otherwise.
std::pair<std::string, int> ParseSetting(const std::string& text);

}  // namespace brinewick
