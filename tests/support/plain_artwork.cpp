/*
 * Paints a handful of simple sprites and writes them as a small atlas, so that drawing can be
 * tested on known colours. Each drawing is a function from pixel to colour; `WriteAtlas` paints
 * them onto two pages and describes them in JSON. The directory is made at the first request and
 * shared by the whole program.
 */
#include "support/plain_artwork.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kFull{255, 255, 255, 255};
constexpr int kPadding = 8;

struct Drawing {
  const char* name;
  int page;
  IVec2 pixels;
  Vec2 units;
  float border;
  bool opaque;
  // Gives the colour at a pixel of the drawing; it is asked only for pixels inside `pixels`.
  Pixel (*paint)(int x, int y);
};

Pixel Quarters(int x, int y) { return y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kFull); }
// The border is 32 of the 96 pixels, 1 of the 3 units. The middle runs from 32 to 63 and changes
// colour at 48.
Pixel Frame(int x, int y) { return x / 32 != 1 || y / 32 != 1 ? kRed : x < 48 ? kGreen : kBlue; }
Pixel Ball(int x, int y) { return std::hypot(x - 31.5, y - 31.5) < 30 ? kFull : Pixel{}; }
// The largest values are 539 / 4 = 134 and 959 / 4 = 239, so both fit a byte.
Pixel Backdrop(int x, int y) { return {static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4), 200, 255}; }

constexpr Drawing kDrawings[] = {{"White", 0, {64, 64}, {2, 2}, 0, true, [](int, int) { return kFull; }},
                                 {"Quarters", 1, {64, 64}, {2, 2}, 0, true, Quarters},
                                 {"Frame", 0, {96, 96}, {3, 3}, 1, true, Frame},
                                 {"Ball", 0, {64, 64}, {64 / 24.0f, 64 / 24.0f}, 0, false, Ball},
                                 {"Backdrop", 0, {540, 960}, {22.5f, 40}, 0, true, Backdrop},
                                 {"Haze", 0, {540, 960}, {22.5f, 40}, 0, false, [](int, int) {
                                    return Pixel{45, 55, 64, 128};
                                  }}};

/// With its edge drawn out into the padding, as the bake does it.
void Paint(const Drawing& drawing, int left, Image& page) {
  const auto [width, height] = drawing.pixels;
  for (int y = -kPadding; y < height + kPadding; ++y) {
    for (int x = -kPadding; x < width + kPadding; ++x) {
      // Clamping repeats the edge: x = -8 takes the colour of column 0. Sampling at the rim then
      // finds no foreign colour.
      page.At(left + x, kPadding + y) = drawing.paint(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }
  }
}

std::string EntryOf(const Drawing& drawing, int left) {
  // The pivot is the middle, so a sprite of 2 by 2 units reaches from -1 to 1. The pixel rectangle
  // leaves the padding out.
  return fmt::format(R"("{0}": {{"page": {1}, "pixels": [{2}, {3}, {4}, {5}], "quad": [-{6}, -{7}, {6}, {7}],
                        "bounds": [-{6}, -{7}, {6}, {7}], "border": [{8}, {8}, {8}, {8}], "opaque": {9}}})",
                     drawing.name, drawing.page, left, kPadding, drawing.pixels.x, drawing.pixels.y,
                     drawing.units.x / 2, drawing.units.y / 2, drawing.border, drawing.opaque);
}

void WriteAtlas(const std::filesystem::path& directory) {
  Image pages[] = {{kPageSize, kPageSize / 2}, {kPageSize, kPageSize / 16}};
  std::string entries;
  int left = kPadding;
  for (const Drawing& drawing : kDrawings) {
    Paint(drawing, left, pages[drawing.page]);
    entries += (entries.empty() ? "" : ",") + EntryOf(drawing, left);
    // One offset serves both pages: `White` starts at 8, `Quarters` at 88 on the other page, and
    // `Frame` at 168.
    left += drawing.pixels.x + 2 * kPadding;
  }
  std::filesystem::create_directory(directory);
  WritePng(directory / "0.png", pages[0]);
  WritePng(directory / "1.png", pages[1]);
  std::ofstream(directory / "atlas.json") << R"({"pages": ["0.png", "1.png"], "sprites": {)" << entries
                                          << R"(}, "free": [[1, 0, 128, 2048, 1920], [0, 0, 1024, 2048, 1024]]})";
}

}  // namespace

const std::filesystem::path& PlainArtworkDirectory() {
  // Static, so the returned reference holds for the rest of the program.
  static const TemporaryDirectory directory;
  if (!std::filesystem::exists(directory.Path() / "art")) {
    WriteAtlas(directory.Path() / "art");
    std::filesystem::create_directory_symlink(InstalledContentDirectory() / "fonts", directory.Path() / "fonts");
  }
  return directory.Path();
}

}  // namespace brinewick
