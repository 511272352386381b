#pragma once

#include "engine/math.h"

namespace brinewick {

/// The part of the window that the game fills. Screen points are pixels from its lower left corner.
struct Screen {
  static constexpr float kHeightInUnits = 40;

  Vec2 pixelSize{720, 1280};

  float Aspect() const { return pixelSize.x / pixelSize.y; }
  Vec2 SizeInUnits() const { return {kHeightInUnits * Aspect(), kHeightInUnits}; }
  /// Screen units have their origin in the middle: they are the world as a camera at the origin sees it.
  Vec2 ToUnits(Vec2 point) const { return (point - pixelSize / 2) * (kHeightInUnits / pixelSize.y); }
  Vec2 ToPixels(Vec2 units) const { return units * (pixelSize.y / kHeightInUnits) + pixelSize / 2; }
};

}  // namespace brinewick
