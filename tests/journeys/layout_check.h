#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"
#include "engine/render/image.h"

namespace brinewick {

/// Fails the test where the answer to `screen` shows a text off the screen, two texts running into each other, a text
/// leaving its button or a button off the screen. The screen is given by half its size in units; the name tells which
/// it was.
void ExpectLaidOut(const nlohmann::json& screen, Vec2 halfScreen, const std::string& name);

/// Fails the test where the picture of a window of that size shows a band of black above or below the frame, where the
/// backdrops should reach.
void ExpectNoBlackBands(const Image& shot, const std::string& size, const std::string& name);

bool IsTallerThanTheFrame(const std::string& size);

/// Half the frame, in units, in a window of that size, such as "720x1280".
Vec2 HalfScreenOf(const std::string& size);

}  // namespace brinewick
