#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"
#include "engine/render/image.h"
#include "engine/scene/screen.h"

namespace brinewick {

/// Fails the test where the answer to `screen` shows a text off the screen, two texts running into each other, a text
/// leaving its button or a button off the screen. The screen is given by half its size in units; the name tells which
/// it was.
void ExpectLaidOut(const nlohmann::json& screen, Vec2 halfScreen, const std::string& name);

/// Fails the test where a reachable control's hit area is narrower or lower than a fingertip needs, or reaches into
/// that of a neighbour, one that lies apart from it as drawn.
void ExpectFingerSized(const nlohmann::json& screen, const std::string& name);

/// A window's shape: its size, such as "720x1280", and after a "+" what a phone hides at its left, right, top and
/// bottom edges, in pixels, such as "1080x2340+0,0,130,60".
Screen ScreenOf(const std::string& shape);

/// Half the frame of a window of that shape, in units.
Vec2 HalfScreenOf(const std::string& shape);

/// Fails the test where the picture of the screen shows a band of black above or below the frame, or beside it, where
/// the backdrops should reach.
void ExpectNoBlackBands(const Image& shot, const Screen& screen, const std::string& name);

}  // namespace brinewick
