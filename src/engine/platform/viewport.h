#pragma once

#include "engine/render/image.h"
#include "engine/scene/screen.h"

namespace brinewick {

/// The part of a window that the game fills, in pixels from its lower left corner. The rest is black bars.
struct Viewport {
  IVec2 origin{0, 0};
  IVec2 size{0, 0};

  /// All of a window between 9:16 and 3:4, and the middle of any other.
  static Viewport Within(IVec2 window);

  Screen ToScreen() const { return {{static_cast<float>(size.x), static_cast<float>(size.y)}}; }

  bool operator==(const Viewport&) const = default;
};

}  // namespace brinewick
