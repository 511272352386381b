#include "engine/render/image.h"

#include <fmt/core.h>
#include <png.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/page_layout.h"

namespace brinewick {
namespace {

/// No picture of ours is larger, so a header that says so is broken.
constexpr png_uint_32 kLargestSide = 16384;

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& file, const char* reason) {
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, file.string(), reason));
}

/// Spreads the channels over lanes of sixteen bits, in which they can be summed all at once.
uint64_t Lanes(Pixel pixel) {
  uint32_t word = 0;
  std::memcpy(&word, &pixel, sizeof word);
  const uint64_t bits = word;
  return (bits | bits << 24) & 0x00FF00FF00FF00FF;
}

Pixel MeanOf(uint64_t lanes, int count) {
  const auto mean = [&](int lane) { return static_cast<uint8_t>(((lanes >> 16 * lane & 0xFFFF) + count / 2) / count); };
  return {mean(0), mean(2), mean(1), mean(3)};
}

}  // namespace

void Image::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  pixels.resize(static_cast<size_t>(width) * height);
}

void Image::ShrinkInto(Image& small) const {
  small.Resize(width / kShrink, height / kShrink);
  for (int y = 0; y < small.height; ++y) {
    const Pixel* block = &At(0, kShrink * y);
    Pixel* row = &small.At(0, y);
    for (int x = 0, count = small.width, stride = width; x < count; ++x, block += kShrink) {
      uint64_t sum = 0;
#pragma GCC unroll 9
      for (int i = 0; i < kShrink * kShrink; ++i) sum += Lanes(block[i / kShrink * stride + i % kShrink]);
      row[x] = MeanOf(sum, kShrink * kShrink);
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
