#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace brinewick {

/// What the tags in force say about a character.
struct CharacterStyle {
  /// In points.
  float size = 0;
  /// None for the text's own colour.
  std::optional<Color> color;
  bool bold = false;
  /// In ems, upward.
  float rise = 0;
  /// A fraction of the box's width, by which the first line of a paragraph starts later.
  float indent = 0;
  /// A fraction of the usual distance between lines.
  float lineHeight = 1;
};

/// One character of a text, or one inline sprite.
struct StyledCharacter {
  char32_t character = 0;
  /// The index or name in a sprite tag; empty for a letter.
  std::string_view sprite;
  CharacterStyle style;
};

/// Reads <size=36>, <color=#fff>, <color=#1E3252>, <b>, <voffset=0.5em>, <line-indent=-40%>, <line-height=150%> and
/// <sprite=2>. A tag holds until it is closed or the text ends, and anything else between angle brackets is text.
/// The result points into `text`.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size, bool richText = true);

/// Markup that shows `text` as it is, whatever tags a player may have typed into it.
std::string Literal(std::string_view text);

/// The characters that `markup` shows, without its tags and sprites.
std::string WithoutTags(std::string_view markup);

}  // namespace brinewick
