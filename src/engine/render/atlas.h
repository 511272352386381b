#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/page_layout.h"
#include "engine/render/sprite.h"

namespace brinewick {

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
