#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/render/sprite.h"

namespace brinewick {

/// One shape of the font as a distance field, measured in ems about its place on the baseline.
struct Glyph {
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
  const Glyph& Find(char32_t character) const;
  /// A disc one em across, centred on its origin. Lines are made of it, so that they are as smooth as letters.
  const Glyph& Disc() const { return _disc; }
  /// The ems between the lowest and the highest value of the field.
  float FieldRange() const { return _fieldRange; }
  const std::filesystem::path& Page() const { return _page; }

 private:
  std::filesystem::path _page;
  std::unordered_map<char32_t, Glyph> _glyphs;
  Glyph _fallback;
  Glyph _disc;
  float _fieldRange = 0;
};

}  // namespace brinewick
