#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"

namespace brinewick {

/// Fails the test where the answer to `screen` shows a text off the screen, two texts running into each other, a text
/// leaving its button or a button off the screen. The screen is given by half its size in units; the name tells which
/// it was.
void ExpectLaidOut(const nlohmann::json& screen, Vec2 halfScreen, const std::string& name);

/// Half the part of a window of that size, such as "720x1280", that the game fills, in units.
Vec2 HalfScreenOf(const std::string& size);

}  // namespace brinewick
