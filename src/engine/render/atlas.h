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

/// The measures of all baked sprites. Their pixels stay on disk until something is drawn.
class Atlas {
 public:
  /// Reads the directory's atlas.json. Throws when it is missing or broken.
  explicit Atlas(const std::filesystem::path& directory);

  const Sprite* Find(std::string_view name) const;
  const std::vector<std::filesystem::path>& Pages() const { return _pages; }
  /// What the pages leave free, largest first on each.
  const std::vector<FreeArea>& FreeSpace() const { return _free; }

 private:
  std::vector<std::filesystem::path> _pages;
  std::vector<FreeArea> _free;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace brinewick
