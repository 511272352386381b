#pragma once

#include <optional>

#include "engine/render/atlas.h"
#include "engine/text/font.h"

namespace brinewick {

struct PageFile;

/// The baked sprites and typeface of one content directory. Each is read when first asked for, and kept for good.
class Artwork {
 public:
  explicit Artwork(std::filesystem::path contentDirectory) : _directory(std::move(contentDirectory)) {}

  /// That of the host.
  static Artwork& Get();

  const Atlas& GetAtlas();
  const Font& GetFont();
  /// The pictures of both.
  std::vector<PageFile> PageFiles();

  /// What <sprite=N> shows in a text. The game sets it before its texts are measured or drawn.
  std::vector<const Sprite*> inlineSprites;

 private:
  std::filesystem::path _directory;
  std::optional<Atlas> _atlas;
  std::optional<Font> _font;
};

}  // namespace brinewick
