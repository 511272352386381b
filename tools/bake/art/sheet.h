#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brinewick {

/// An SVG document whose top-level groups are sprites.
struct Sheet {
  /// The file to blame for a fault: the sheet itself, or the table that it was composed from.
  std::filesystem::path file;
  std::string svg;
};

/// Rows of premultiplied RGBA pixels, from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;
};

/// One rendered sprite. Its measures are left, bottom, right and top, in units with y up.
struct BakedSprite {
  std::string name;
  Bitmap bitmap;
  std::array<double, 4> quad{};
  std::array<double, 4> border{};
};

std::vector<BakedSprite> RenderSheet(const Sheet& sheet);

}  // namespace brinewick
