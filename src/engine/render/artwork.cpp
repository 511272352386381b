/*
 * Keeps one artwork for each content directory and reads its atlas and font on first request.
 * Sprite lookups by name go through the host's artwork, so the first of them may read the atlas
 * and throw.
 */
#include "engine/render/artwork.h"

#include <stdexcept>

#include "engine/host.h"
#include "engine/render/page_loader.h"

namespace brinewick {

Artwork& Artwork::Get() {
  // A map never moves its entries, so references handed out earlier stay good when another
  // directory is added.
  static std::map<std::string, Artwork> byDirectory;
  const std::filesystem::path& directory = Host::Get().contentDirectory;
  return byDirectory.try_emplace(directory.native(), directory).first->second;
}

const Atlas& Artwork::GetAtlas() { return _atlas ? *_atlas : _atlas.emplace(_directory / "art"); }

const Font& Artwork::GetFont() { return _font ? *_font : _font.emplace(_directory / "fonts"); }

std::vector<PageFile> Artwork::PageFiles() {
  std::vector<PageFile> files;
  // The list's length before the push is the page's number, so the pages must come first.
  for (const auto& path : GetAtlas().Pages()) files.push_back({path, static_cast<int>(files.size())});
  for (const auto& [path, page, top] : GetAtlas().Feet()) files.push_back({path, page, top});
  files.push_back({GetFont().Page(), kFontPage, kFontTop});
  return files;
}

const Sprite* FindSprite(std::string_view name) { return Artwork::Get().GetAtlas().Find(name); }

const Sprite* GetSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) throw std::runtime_error("The atlas has no sprite named " + std::string(name));
  return sprite;
}

}  // namespace brinewick
