#include "art/atlas_writer.h"

#include <fmt/core.h>
#include <png.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "art/files.h"
#include "art/parallel.h"

namespace brinewick {
namespace {

constexpr int kPageCells = kPageSize / kCellGrid;

/// The place of one bitmap and its padding, in pixels.
struct Cell {
  const Bitmap* bitmap;
  int page = 0;
  int x = 0;
  int y = 0;
};

int GridSteps(int pixels) { return (pixels + 2 * kSpritePadding + kCellGrid - 1) / kCellGrid; }

std::string PageName(size_t page) { return fmt::format("page_{}.png", page); }

size_t FindOrAddCell(std::vector<Cell>& cells, const Bitmap& bitmap) {
  const auto same = std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return *cell.bitmap == bitmap; });
  if (same != cells.end()) return same - cells.begin();
  cells.push_back({&bitmap});
  return cells.size() - 1;
}

/// Gives every cell its place, and returns the number of pages.
int Pack(std::vector<Cell>& cells) {
  std::vector<stbrp_rect> waiting;
  for (const Cell& cell : cells) {
    waiting.push_back(
        {static_cast<int>(waiting.size()), GridSteps(cell.bitmap->width), GridSteps(cell.bitmap->height)});
  }
  int page = 0;
  for (; !waiting.empty(); ++page) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageCells);
    stbrp_init_target(&context, kPageCells, kPageCells, nodes.data(), kPageCells);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    for (const stbrp_rect& rect : waiting) {
      if (rect.was_packed) cells[rect.id] = {cells[rect.id].bitmap, page, rect.x * kCellGrid, rect.y * kCellGrid};
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  }
  return page;
}

/// Fills the whole cell, repeating the bitmap's edge into the padding.
void Blit(const Cell& cell, std::vector<uint32_t>& page) {
  const Bitmap& bitmap = *cell.bitmap;
  for (int y = 0; y < GridSteps(bitmap.height) * kCellGrid; ++y) {
    const int row = std::clamp(y - kSpritePadding, 0, bitmap.height - 1);
    for (int x = 0; x < GridSteps(bitmap.width) * kCellGrid; ++x) {
      page[(cell.y + y) * kPageSize + cell.x + x] = bitmap.At(std::clamp(x - kSpritePadding, 0, bitmap.width - 1), row);
    }
  }
}

void WritePage(const std::vector<Cell>& cells, int page, const std::filesystem::path& file) {
  std::vector<uint32_t> pixels(kPageSize * kPageSize);
  for (const Cell& cell : cells) {
    if (cell.page == page) Blit(cell, pixels);
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kPageSize,
                  .height = kPageSize,
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
  }
}

nlohmann::json Describe(const BakedSprite& sprite, const Cell& cell) {
  const auto& [width, height, pixels] = sprite.bitmap;
  return {{"page", cell.page},
          {"pixels", {cell.x + kSpritePadding, cell.y + kSpritePadding, width, height}},
          {"quad", sprite.quad},
          {"bounds", sprite.quad},
          {"border", sprite.border},
          {"opaque", std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xFF; })}};
}

}  // namespace

void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory) {
  std::vector<Cell> cells;
  std::vector<size_t> cellOfSprite;
  for (const BakedSprite& sprite : sprites) cellOfSprite.push_back(FindOrAddCell(cells, sprite.bitmap));
  const int pages = Pack(cells);

  std::filesystem::create_directories(directory);
  InParallel(pages, [&](size_t page) { WritePage(cells, static_cast<int>(page), directory / PageName(page)); });
  for (int stale = pages; std::filesystem::remove(directory / PageName(stale));) ++stale;

  nlohmann::json atlas{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
  for (int page = 0; page < pages; ++page) atlas["pages"].push_back(PageName(page));
  for (size_t i = 0; i < sprites.size(); ++i) {
    atlas["sprites"][sprites[i].name] = Describe(sprites[i], cells[cellOfSprite[i]]);
  }
  WriteBaked(directory / "atlas.json", atlas.dump());
}

}  // namespace brinewick
