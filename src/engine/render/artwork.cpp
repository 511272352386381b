#include "engine/render/artwork.h"

#include <stdexcept>

#include "engine/host.h"

namespace brinewick {

Artwork& Artwork::Get() {
  static std::map<std::string, Artwork> byDirectory;
  const std::filesystem::path& directory = Host::Get().contentDirectory;
  return byDirectory.try_emplace(directory.native(), directory).first->second;
}

const Atlas& Artwork::GetAtlas() { return _atlas ? *_atlas : _atlas.emplace(_directory / "art"); }

const Font& Artwork::GetFont() { return _font ? *_font : _font.emplace(_directory / "fonts"); }

std::vector<std::filesystem::path> Artwork::Pages() {
  std::vector<std::filesystem::path> pages = GetAtlas().Pages();
  pages.insert(pages.begin() + kFontPage, GetFont().Page());
  return pages;
}

const Sprite* FindSprite(std::string_view name) { return Artwork::Get().GetAtlas().Find(name); }

const Sprite* GetSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) throw std::runtime_error("The atlas has no sprite named " + std::string(name));
  return sprite;
}

}  // namespace brinewick
