#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/render/sprite.h"

namespace brinewick {

/// One shape of the font as a distance field, measured in ems about its place on the baseline.
struct FontGlyph {
  AtlasRegion region;
  /// Has no area for a space.
  Rect quad;
  float advance = 0;
};

/// The measures of the baked typeface.
class Font {
 public:
  /// Reads the directory's font.json, and throws when it is missing or broken.
  explicit Font(const std::filesystem::path& directory);

  /// The fallback glyph for a character that the font lacks.
  const FontGlyph& Find(char32_t character) const;
  /// A disc one em across, centred on its origin. Lines are made of it, so that they are as smooth as letters.
  const FontGlyph& Disc() const { return _disc; }
  /// The ems between the lowest and the highest value of the field.
  float FieldRange() const { return _fieldRange; }
  const std::filesystem::path& Page() const { return _page; }

 private:
  std::filesystem::path _page;
  std::unordered_map<char32_t, FontGlyph> _glyphs;
  FontGlyph _fallback;
  FontGlyph _disc;
  float _fieldRange = 0;
};

}  // namespace brinewick
