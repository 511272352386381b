#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace brinewick {

/// One letter or inline sprite, at its place about the text's node.
struct PlacedGlyph {
  AtlasRegion region;
  Rect quad;
  /// The size of its em square in units.
  float em = 0;
  std::optional<Color> color;
  bool bold = false;
  bool isSprite = false;
};

/// A text broken into lines and fitted into its box.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// What the lines take up.
  Rect bounds;
  /// Around the quads of all glyphs, which may stick out of their lines.
  Rect reach;
  /// Where the baseline is before each character, and after the last.
  std::vector<Vec2> caretStops;
  int lineCount = 0;
  /// Below 1 when the text had to shrink.
  float scale = 1;
  /// False when the text leaves its box, or a word had to be split, even at its smallest.
  bool fits = true;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Font& font,
                      std::span<const Sprite* const> inlineSprites);

}  // namespace brinewick
