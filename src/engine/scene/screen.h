#pragma once

#include "engine/math.h"

namespace brinewick {

/// Pixels at each edge of the window that a notch, a rounded corner or a home bar may hide.
struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// The window that the game draws in, and the frame in it that every control is placed in. Screen points are pixels
/// from the window's lower left corner.
struct Screen {
  static constexpr float kHeightInUnits = 40;
  /// The narrowest and the widest frame, as width over height.
  static constexpr float kNarrowest = 9.F / 16, kWidest = 3.F / 4;
  /// The widest view, as its width over the frame's height. The scenes' art reaches this far to either side.
  static constexpr float kWidestView = 3;

  Vec2 pixelSize{720, 1280};
  Insets safeArea;

  /// In pixels: the largest picture between 9:16 and 3:4 that fits in the middle of the safe area. It is 40 units high,
  /// and every control lies in it.
  Rect Frame() const;
  /// In pixels: what the game draws, of which the frame is a part. It has all of the window's height, and its width up
  /// to `kWidestView` times the frame's height: a wider window has bars at its sides. The backdrops fill what lies
  /// outside the frame, above and below it as at its sides.
  Rect View() const;

  /// Of the frame.
  float Aspect() const;
  /// Of the frame.
  Vec2 SizeInUnits() const { return {kHeightInUnits * Aspect(), kHeightInUnits}; }
  /// Of the view, around the middle of the frame.
  Rect ViewInUnits() const;
  float UnitsPerPixel() const { return kHeightInUnits / Frame().Size().y; }
  /// Screen units have their origin in the middle of the frame: they are the world as a camera at the origin sees it.
  Vec2 ToUnits(Vec2 point) const { return (point - Frame().Centre()) * UnitsPerPixel(); }
  Vec2 ToPixels(Vec2 units) const { return units / UnitsPerPixel() + Frame().Centre(); }

  bool operator==(const Screen&) const = default;
};

}  // namespace brinewick
