#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/page_layout.h"
#include "engine/render/sprite.h"

namespace brinewick {

/// Pixels of a page where no sprite lies.
struct FreeArea {
  int page = 0;
  PageCell pixels;
};

/// A file that fills the rows of a page from `top` down, after the page's own file has filled those above.
struct PageFoot {
  std::filesystem::path path;
  int page = 0;
  int top = 0;
};

/// The measures of all baked sprites. Their pixels stay on disk until something is drawn.
class Atlas {
 public:
  /// Reads the directory's atlas.json. Throws when it is missing or broken.
  explicit Atlas(const std::filesystem::path& directory);

  const Sprite* Find(std::string_view name) const;
  const std::vector<std::filesystem::path>& Pages() const { return _pages; }
  const std::vector<PageFoot>& Feet() const { return _feet; }
  /// What the pages leave free, largest first on each.
  const std::vector<FreeArea>& FreeSpace() const { return _free; }

 private:
  std::vector<std::filesystem::path> _pages;
  std::vector<PageFoot> _feet;
  std::vector<FreeArea> _free;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace brinewick
