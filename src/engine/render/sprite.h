#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/render/image.h"

namespace brinewick {

/// Distances inward from the four sides of a box.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Margins&) const = default;
};

/// Pixels of a page, from the upper left corner.
struct PageCell {
  IVec2 corner;
  IVec2 size;

  bool operator==(const PageCell&) const = default;
};

/// Rows of a page, from `top` down to just above `bottom`.
struct PageRows {
  int page = 0;
  int top = 0;
  int bottom = 0;

  bool operator==(const PageRows&) const = default;
};

/// A rectangle of the atlas, in fractions of a page. `lowerLeft` is what shows at the lower left corner of a quad.
struct AtlasRegion {
  int page = 0;
  Vec2 lowerLeft{0, 0};
  Vec2 upperRight{1, 1};
  /// What a small copy for drawing it small is made of: the sprite's cell, on whole steps of kShrink. Empty for what
  /// is never drawn from one.
  PageCell cell;
};

/// One picture of the atlas, measured in units about its pivot. Its address is its identity.
struct Sprite {
  std::string name;
  AtlasRegion region;
  /// Where the region's pixels lie.
  Rect quad;
  /// The size that layouts reckon with.
  Rect bounds;
  /// What keeps its size when the sprite is sliced or tiled.
  Margins border;
  bool opaque = false;
};

/// The sprite of that name in the game's atlas, or null.
const Sprite* FindSprite(std::string_view name);
/// The same for a sprite that must be there: throws when it is not.
const Sprite* GetSprite(std::string_view name);

}  // namespace brinewick
