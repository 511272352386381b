#include "art/atlas_writer.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "art/files.h"
#include "art/packer.h"
#include "art/parallel.h"
#include "compact_png.h"

namespace brinewick {
namespace {

/// Which bitmap of the atlas a sprite shows, and which way round.
struct Use {
  size_t bitmap;
  bool mirrored;
};

int GridSteps(int pixels) { return (pixels + 2 * kSpritePadding + kShrink - 1) / kShrink; }

std::string PageName(size_t page) { return fmt::format("page_{}.png", page); }
/// The foot of the page that the first drawn share with the rest, which comes after the page's upper rows.
std::string FootName(size_t page) { return fmt::format("page_{}_foot.png", page); }

/// The smoothing of an edge comes out a little differently when its shape is mirrored.
bool LookAlike(uint32_t a, uint32_t b) {
  constexpr int kSmoothingNoise = 32;
  if (a == b) return true;
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > kSmoothingNoise)
      return false;
  }
  return true;
}

bool AreMirrorImages(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return false;
  // Edges are few, so many pixels that differ mean another shade.
  size_t differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint32_t here = a.At(x, y), there = b.At(a.width - 1 - x, y);
      if (!LookAlike(here, there)) return false;
      differing += here != there;
    }
  }
  return differing < a.pixels.size() / 20;
}

Use FindOrAdd(std::vector<const Bitmap*>& bitmaps, const Bitmap& bitmap) {
  for (size_t i = 0; i < bitmaps.size(); ++i) {
    if (*bitmaps[i] == bitmap) return {i, false};
    if (AreMirrorImages(*bitmaps[i], bitmap)) return {i, true};
  }
  bitmaps.push_back(&bitmap);
  return {bitmaps.size() - 1, false};
}

/// Fills the whole cell, repeating the bitmap's edge into the padding.
void Blit(const Bitmap& bitmap, const Plot& cell, std::vector<uint32_t>& page) {
  for (int y = 0; y < cell.height * kShrink; ++y) {
    const int row = std::clamp(y - kSpritePadding, 0, bitmap.height - 1);
    uint32_t* line = &page[(cell.y * kShrink + y) * kPageSize + cell.x * kShrink];
    for (int x = 0; x < cell.width * kShrink; ++x) {
      line[x] = bitmap.At(std::clamp(x - kSpritePadding, 0, bitmap.width - 1), row);
    }
  }
}

/// Writes the rows of the page from `top` to `bottom`.
void WritePage(const std::vector<const Bitmap*>& bitmaps, const std::vector<Plot>& cells, int page, int top, int bottom,
               const std::filesystem::path& file) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kPageSize) * kPageSize);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].page == page) Blit(*bitmaps[i], cells[i], pixels);
  }
  // Unfiltered, these pages are a fifth smaller than the fast default, and read as fast.
  WriteCompactPng(file, kPageSize, bottom - top, &pixels[static_cast<size_t>(top) * kPageSize], PngRowFilter::None);
}

nlohmann::json Describe(const BakedSprite& sprite, const Plot& cell, bool mirrored) {
  const auto& [width, height, pixels] = sprite.bitmap;
  const int left = cell.x * kShrink + kSpritePadding;
  // The game reads the atlas before its first frame: what it would take as given is left out. The bounds are the
  // quad's, the border none, and a sprite is not opaque.
  nlohmann::json described{
      {"page", cell.page},
      {"pixels",
       {mirrored ? left + width : left, cell.y * kShrink + kSpritePadding, mirrored ? -width : width, height}},
      {"quad", sprite.quad}};
  if (sprite.border != std::array<double, 4>{}) described["border"] = sprite.border;
  if (std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xFF; })) {
    described["opaque"] = true;
  }
  return described;
}

}  // namespace

void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory,
                const std::set<std::string, std::less<>>& first) {
  std::vector<const Bitmap*> bitmaps;
  std::vector<Use> uses;
  for (const BakedSprite& sprite : sprites) uses.push_back(FindOrAdd(bitmaps, sprite.bitmap));
  std::vector<Plot> cells;
  for (const Bitmap* bitmap : bitmaps)
    cells.push_back({.width = GridSteps(bitmap->width), .height = GridSteps(bitmap->height), .group = 1});
  for (size_t i = 0; i < sprites.size(); ++i) {
    if (first.contains(sprites[i].name)) cells[uses[i].bitmap].group = 0;
  }
  std::vector<Plot> free;
  const auto [pages, sharedPage, sharedTop] = Pack(cells, kSmallPageSize, kFontTop / kShrink, free);

  std::filesystem::create_directories(directory);
  // The page that the first drawn share is written in two: its foot comes later.
  const int footTop = sharedTop * kShrink;
  InParallel(pages + (sharedPage >= 0), [&](size_t file) {
    const int page = static_cast<int>(file) < pages ? static_cast<int>(file) : sharedPage;
    const int bottom = page == kFontPage ? kFontTop : kPageSize;
    if (static_cast<int>(file) == pages) {
      WritePage(bitmaps, cells, page, footTop, bottom, directory / FootName(page));
    } else {
      WritePage(bitmaps, cells, page, 0, page == sharedPage ? footTop : bottom, directory / PageName(page));
    }
  });
  for (int stale = pages; std::filesystem::remove(directory / PageName(stale));) ++stale;
  for (int stale = 0; stale <= pages; ++stale) {
    if (stale != sharedPage) std::filesystem::remove(directory / FootName(stale));
  }

  nlohmann::json atlas{
      {"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}, {"free", nlohmann::json::array()}};
  // Where the game puts the small copies of what it draws small.
  for (const auto& [page, x, y, width, height, group] : free) {
    atlas["free"].push_back({page, x * kShrink, y * kShrink, width * kShrink, height * kShrink});
  }
  for (int page = 0; page < pages; ++page) atlas["pages"].push_back(PageName(page));
  // Files that fill a page's rows from the one given down, after its own file.
  atlas["feet"] = nlohmann::json::array();
  if (sharedPage >= 0) atlas["feet"].push_back({FootName(sharedPage), sharedPage, footTop});
  // How many pages hold the sprites drawn first, which a download can take before the rest.
  int firstPages = 0;
  for (const Plot& cell : cells) {
    if (cell.group == 0) firstPages = std::max(firstPages, cell.page + 1);
  }
  atlas["firstPages"] = firstPages;
  for (size_t i = 0; i < sprites.size(); ++i) {
    atlas["sprites"][sprites[i].name] = Describe(sprites[i], cells[uses[i].bitmap], uses[i].mirrored);
  }
  WriteBaked(directory / "atlas.json", atlas.dump());
}

}  // namespace brinewick
