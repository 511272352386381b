#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace brinewick {

/// Distances inward from the four sides of a box.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Margins&) const = default;
};

/// A rectangle of the atlas, in fractions of a page. `lowerLeft` is what shows at the lower left corner of a quad.
struct AtlasRegion {
  int page = 0;
  Vec2 lowerLeft{0, 0};
  Vec2 upperRight{1, 1};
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
