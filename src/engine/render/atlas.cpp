/*
 * Reads the baked atlas index into lists of pages, feet and free areas and a map of sprites,
 * checking page numbers and areas on the way. The pages are read first, because the later entries
 * are checked against their count. A sprite's cell is worked out here from its region rather than
 * read from the index.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/render/baked_index.h"

namespace brinewick {
namespace {

// With a kShrink of 4, 13 goes down to 12 and up to 16, while 12 stays 12 both ways.
int DownToStep(int pixels) { return pixels / kShrink * kShrink; }
int UpToStep(int pixels) { return DownToStep(pixels + kShrink - 1); }

/// The sprite's pixels with their padding, out to whole steps of kShrink, as the bake lays them out.
PageCell CellOf(const AtlasRegion& region) {
  // Rounds, since a fraction times the page size can land just under the whole pixel, which a
  // plain cast would cut off.
  const auto toPixel = [](float fraction) { return static_cast<int>(std::lround(fraction * kPageSize)); };
  // The corners may come in either order: y runs down the page, and a mirrored sprite has its left
  // and right swapped.
  const int left = toPixel(std::min(region.lowerLeft.x, region.upperRight.x)) - kSpritePadding;
  const int top = toPixel(std::min(region.lowerLeft.y, region.upperRight.y)) - kSpritePadding;
  const int right = toPixel(std::max(region.lowerLeft.x, region.upperRight.x)) + kSpritePadding;
  const int bottom = toPixel(std::max(region.lowerLeft.y, region.upperRight.y)) + kSpritePadding;
  // Padding can reach past the page's edge, so the cell is cut back to the whole steps that fit on
  // the page.
  const IVec2 corner{std::max(DownToStep(left), 0), std::max(DownToStep(top), 0)};
  const IVec2 end{std::min(UpToStep(right), DownToStep(kPageSize)), std::min(UpToStep(bottom), DownToStep(kPageSize))};
  return {corner, {end.x - corner.x, end.y - corner.y}};
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, size_t pageCount) {
  const auto page = entry.at("page").get<size_t>();
  if (page >= pageCount) throw std::runtime_error(name + " lies on a page that is not listed");
  // What the bake leaves out: the bounds are the quad's, the border none, and the sprite not opaque.
  const auto [left, bottom, right, top] = entry.value("border", std::array<float, 4>{});
  const Rect quad = ReadRect(entry.at("quad"));
  AtlasRegion region = ReadRegion(static_cast<int>(page), entry.at("pixels"));
  region.cell = CellOf(region);
  // The index lists the border as left, bottom, right, top, but the sprite holds it as left, top,
  // right, bottom.
  return {.name = name,
          .region = region,
          .quad = quad,
          .bounds = entry.contains("bounds") ? ReadRect(entry.at("bounds")) : quad,
          .border = {left, top, right, bottom},
          .opaque = entry.value("opaque", false)};
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& directory) {
  // What is thrown in here is caught by ReadBakedIndex, which puts the file's name in front.
  ReadBakedIndex(directory / "atlas.json", [&](const nlohmann::json& index) {
    for (const auto& page : index.at("pages")) _pages.push_back(directory / page.get<std::string>());
    for (const auto& foot : index.value("feet", nlohmann::json::array())) {
      const auto [file, page, top] = foot.get<std::tuple<std::string, int, int>>();
      // A foot may start neither at row 0 nor at the page's end, so both files keep at least one
      // row.
      if (page < 0 || static_cast<size_t>(page) >= _pages.size() || top <= 0 || top >= kPageSize) {
        throw std::runtime_error("the foot of a page lies outside it");
      }
      _feet.push_back({directory / file, page, top});
    }
    for (const auto& [name, entry] : index.at("sprites").items()) {
      _sprites.emplace(name, ReadSprite(name, entry, _pages.size()));
    }
    for (const auto& area : index.value("free", nlohmann::json::array())) {
      const auto [page, x, y, width, height] = area.get<std::array<int, 5>>();
      const bool inside = page >= 0 && static_cast<size_t>(page) < _pages.size() && x >= 0 && y >= 0 && width > 0 &&
                          height > 0 && x + width <= kPageSize && y + height <= kPageSize;
      if (!inside) throw std::runtime_error("a free area lies outside its page");
      _free.push_back({page, {{x, y}, {width, height}}});
    }
  });
}

// The map compares without building a string. The pointer stays good as long as the atlas keeps
// its entries.
const Sprite* Atlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace brinewick
