#pragma once

#include <span>
#include <string_view>

#include "engine/math.h"
#include "village/scenery/motion.h"

namespace brinewick {

class Node;
class SpriteRenderer;

/// One piece of scenery, and how it rests and moves.
struct Prop {
  std::string_view sprite;
  Vec2 position{};
  PropMotion motion = PropMotion::Still;
  float scale = 1;
  Color tint{};
};

SpriteRenderer& AddProp(Node& parent, const Prop& prop, int order);

/// Stacks the props from back to front, one sorting order each.
void AddProps(Node& parent, std::span<const Prop> props, int firstOrder);

}  // namespace brinewick
