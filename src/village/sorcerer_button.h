#pragma once

#include <string>

#include "core/items.h"
#include "views/buttons.h"

// The button with which the sorcerer offers to finish a raid or a trapping at once.
namespace brinewick {

/// The sorcerer's head, which peeks over it at one order below, is the last child of the button's face.
Button AddSorcererButton(Node& parent, Vec2 size, float headScale, int order);

/// Where the button pops up, the height it rises to, and the height between which and that one it then sways.
struct SorcererPath {
  Vec2 from;
  float riseToY;
  float swayToY;
};
/// Shows the button on its way along `path`, or hides it. Either ends whatever it was doing.
void AnimateSorcererButton(Node& button, bool animIn, const SorcererPath& path);

/// The price in gems of skipping `secsLeft`, or the video icon once a video will do.
std::string SorcererPrice(const SystemSlot& slot, std::int64_t secsLeft, std::string_view gap);

}  // namespace brinewick
