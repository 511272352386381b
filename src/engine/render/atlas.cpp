#include "engine/render/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/render/baked_index.h"

namespace brinewick {
namespace {

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, size_t pageCount) {
  const auto page = entry.at("page").get<size_t>();
  if (page >= pageCount) throw std::runtime_error(name + " lies on a page that is not listed");
  const auto [left, bottom, right, top] = entry.at("border").get<std::array<float, 4>>();
  return {.name = name,
          .region = ReadRegion(static_cast<int>(page), entry.at("pixels")),
          .quad = ReadRect(entry.at("quad")),
          .bounds = ReadRect(entry.at("bounds")),
          .border = {left, top, right, bottom},
          .opaque = entry.at("opaque")};
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& directory) {
  ReadBakedIndex(directory / "atlas.json", [&](const nlohmann::json& index) {
    for (const auto& page : index.at("pages")) _pages.push_back(directory / page.get<std::string>());
    for (const auto& [name, entry] : index.at("sprites").items()) {
      _sprites.emplace(name, ReadSprite(name, entry, _pages.size()));
    }
  });
}

const Sprite* Atlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace brinewick
