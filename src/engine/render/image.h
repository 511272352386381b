#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brinewick {

/// A place or size in whole pixels.
struct IVec2 {
  int x = 0;
  int y = 0;

  bool operator==(const IVec2&) const = default;
};

/// A colour as it is stored in a picture.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height) { Resize(width, height); }

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Keeps the memory it has, and whatever is in it.
  void Resize(int newWidth, int newHeight);
  /// Makes `small` a third as wide and high as this, each pixel the mean of nine.
  void ShrinkInto(Image& small) const;
};

/// All throw a line that names the file.
Image ReadPng(const std::filesystem::path& file);
void ReadPngInto(const std::filesystem::path& file, Image& image);
void WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace brinewick
