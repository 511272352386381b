#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

namespace brinewick {

// What a player can see and reach, in screen units.

struct SeenButton {
  std::string path;
  std::string label;
  /// Where a tap reaches it: its middle, unless that is covered or off the screen.
  Vec2 point;
  Vec2 size;
  /// What it covers as drawn, and where a press reaches it, which may be more.
  Rect drawn;
  Rect hit;
};

struct SeenText {
  std::string path;
  std::string text;
  Rect bounds;
  bool fits;
};

std::vector<SeenButton> ReachableButtons();
/// Those that are drawn within the screen, whether or not something is drawn over them.
std::vector<SeenText> ShownTexts();
/// The one reachable button with that label, or whose path ends so. Throws when there is none or several.
SeenButton FindButton(std::string_view name);

/// The answer to the command `screen`.
nlohmann::json DescribeScreen();

}  // namespace brinewick
