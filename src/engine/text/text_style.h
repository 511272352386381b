#pragma once

#include "engine/render/sprite.h"

namespace brinewick {

/// The height of the em square, in units, for each point of font size.
inline constexpr float kUnitsPerPoint = 0.02f;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A second copy of the letters drawn behind them: fattened, it is an outline; moved, a shadow.
struct TextEdge {
  Color color = kClear;
  /// In ems, at most 0.1.
  float width = 0;
  /// In ems.
  Vec2 offset{0, 0};

  static TextEdge Outline(Color color) { return {color, 0.055f, {0, -0.02f}}; }
  static TextEdge Shadow(Color color) { return {color, 0, {0, -0.07f}}; }
};

/// Everything that decides where the letters of a text go.
struct TextStyle {
  /// In points.
  float size = 36;
  /// A side of zero sets no limit, and the text is then aligned on the node itself.
  Vec2 box{0, 0};
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// How far the text may shrink to fit its box; 1 keeps its size.
  float smallestScale = 0.5f;
  /// The point of the box that lies on the node, from (0, 0) at its lower left to (1, 1).
  Vec2 pivot{0.5f, 0.5f};
  Margins margins;
  /// When off, tags are shown as they are written.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace brinewick
