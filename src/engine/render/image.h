#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

/// Reads a picture file a band of rows at a time, from the top, so that the whole picture is never held at once.
class PngRows {
 public:
  /// Throws a line that names the file, as every call does.
  explicit PngRows(const std::filesystem::path& file);
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows();

  int Width() const;
  int Height() const;
  /// How many rows have been read.
  int Done() const;
  /// Makes `band` the next `rows` rows, or those that are left, in the memory that it has.
  void ReadInto(Image& band, int rows);

 private:
  struct Reader;
  std::unique_ptr<Reader> _reader;
};

}  // namespace brinewick
