#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/sprite.h"

namespace brinewick {

/// The side of every page of sprites or glyphs, in pixels.
inline constexpr int kPageSize = 2048;
/// A page is kept whole, halved and quartered: the bake pads sprites so that they stay apart that far.
inline constexpr int kPageLevels = 3;
/// The pages are numbered with the font's first.
inline constexpr int kFontPage = 0;
inline constexpr int kFirstSpritePage = 1;

/// The measures of all baked sprites. Their pixels stay on disk until something is drawn.
class Atlas {
 public:
  /// Reads the directory's atlas.json. Throws when it is missing or broken.
  explicit Atlas(const std::filesystem::path& directory);

  const Sprite* Find(std::string_view name) const;
  const std::vector<std::filesystem::path>& Pages() const { return _pages; }

 private:
  std::vector<std::filesystem::path> _pages;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace brinewick
