/*
 * Writes generated pictures as PNG files in both channel layouts and with both row filters, reads
 * them back, and expects identical pixels.
 */
#include "compact_png.h"

#include <gmock/gmock.h>

#include "engine/render/image.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

/// A picture of every kind of pixel that each layout is for: grey with all its alphas, or any colour.
Image Picture(bool grey) {
  // The sides differ, so exchanged width and height would show.
  Image image(37, 11);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The cast wraps past 255, as at x 36, y 10, where 482 becomes 226.
      const auto value = static_cast<uint8_t>(x * 7 + y * 23);
      image.At(x, y) = grey ? Pixel{value, value, value, static_cast<uint8_t>(255 - value)}
                            : Pixel{value, static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 11), value};
    }
  }
  return image;
}

TEST(CompactPngTest, GivesTheSamePixelsBackInEitherLayoutAndFilter) {
  const TemporaryDirectory directory;
  for (const PngChannels channels : {PngChannels::Rgba, PngChannels::GreyAlpha}) {
    for (const PngRowFilter filter : {PngRowFilter::None, PngRowFilter::Up}) {
      // The grey layout has one value for three colour channels, so only a picture whose channels
      // are equal can come back unchanged from it.
      const Image written = Picture(channels == PngChannels::GreyAlpha);
      const auto file = directory.Path() / "picture.png";
      WriteCompactPng(file, written.width, written.height, written.pixels.data(), filter, channels);
      const Image read = ReadPng(file);
      ASSERT_EQ(read.width, written.width);
      ASSERT_EQ(read.height, written.height);
      EXPECT_EQ(read.pixels, written.pixels) << static_cast<int>(channels) << " " << static_cast<int>(filter);
    }
  }
}

}  // namespace
}  // namespace brinewick
