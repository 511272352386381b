#include "engine/render/image.h"

#include <fmt/core.h>
#include <png.h>

#include <bit>
#include <stdexcept>

namespace brinewick {
namespace {

/// No picture of ours is larger, so a header that says so is broken.
constexpr png_uint_32 kLargestSide = 16384;

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& file, const char* reason) {
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, file.string(), reason));
}

/// Adds two channels at a time, each in a lane of sixteen bits.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr uint32_t kLanes = 0x00FF00FF;
  constexpr uint32_t kRounding = 0x00020002;
  const auto lanes = [&](int shift) {
    const auto of = [&](Pixel pixel) { return (std::bit_cast<uint32_t>(pixel) >> shift) & kLanes; };
    return (((of(a) + of(b) + of(c) + of(d) + kRounding) >> 2) & kLanes) << shift;
  };
  return std::bit_cast<Pixel>(lanes(0) | lanes(8));
}

}  // namespace

void Image::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  pixels.resize(static_cast<size_t>(width) * height);
}

void Image::HalveInto(Image& half) const {
  half.Resize(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, 2 * y + 1);
    Pixel* row = &half.At(0, y);
    for (int x = 0, count = half.width; x < count; ++x) {
      row[x] = Mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
  }
}

Image ReadPng(const std::filesystem::path& file) {
  Image image;
  ReadPngInto(file, image);
  return image;
}

void ReadPngInto(const std::filesystem::path& file, Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, file.c_str())) Fail("read", file, png.message);
  if (png.width > kLargestSide || png.height > kLargestSide) {
    png_image_free(&png);
    Fail("read", file, "it is too large");
  }
  png.format = PNG_FORMAT_RGBA;
  image.Resize(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) Fail("read", file, png.message);
}

void WritePng(const std::filesystem::path& file, const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    Fail("write", file, png.message);
  }
}

}  // namespace brinewick
