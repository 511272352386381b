/*
 * Reads and writes PNG files as rows of four-byte pixels, and shrinks pictures to a third.
 * ReadPngInto and WritePng handle a whole picture through libpng's simplified calls, while PngRows
 * keeps a file open and decodes it band by band. The simplified calls report failure by their
 * result; the row reader's errors jump back to a setjmp and become exceptions only after that.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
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
  // On a little-endian machine the lanes hold red, blue, green and alpha, from the lowest up,
  // which is why MeanOf swaps the middle two. Nine pixels sum to at most 9 * 255 = 2295 in a lane,
  // so nothing carries into the next.
  return (bits | bits << 24) & 0x00FF00FF00FF00FF;
}

Pixel MeanOf(uint64_t lanes, int count) {
  // Adding half the count rounds to the nearest: of nine, a sum of 13 gives 17 / 9 = 1 and a sum
  // of 14 gives 18 / 9 = 2.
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
  // Rows and columns beyond the last whole block are left out: a side of 2048 gives 682, and its
  // last two pixels are not read.
  small.Resize(width / kShrink, height / kShrink);
  for (int y = 0; y < small.height; ++y) {
    const Pixel* block = &At(0, kShrink * y);
    Pixel* row = &small.At(0, y);
    for (int x = 0, count = small.width, stride = width; x < count; ++x, block += kShrink) {
      uint64_t sum = 0;
#pragma GCC unroll 9
      // Walks the block row by row: i = 5 is row 1, column 2, or block[stride + 2].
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
  // Checked before Resize, so that a broken header cannot ask for a huge buffer. Leaving between
  // the begin and finish calls means freeing libpng's state by hand.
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

struct PngRows::Reader {
  std::filesystem::path file;
  std::FILE* stream = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = "";
  int width = 0;
  int height = 0;
  int done = 0;

  ~Reader() {
    // Also runs when the constructor of PngRows throws, since the reader already belongs to a
    // finished member. libpng accepts the null pointers of a reader that did not get far.
    png_destroy_read_struct(&png, &info, nullptr);
    if (stream) std::fclose(stream);
  }

  /// libpng's errors come back to the setjmp of the call that made them, which throws once it is out of libpng.
  [[noreturn]] static void OnError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    // Copied before the jump, which may abandon the stack frame that holds the text.
    std::snprintf(reader->message, sizeof reader->message, "%s", message);
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}

  [[noreturn]] void Fail() const { brinewick::Fail("read", file, message); }

  /// Asks for eight bits of red, green, blue and alpha, whatever the file holds. False when libpng failed.
  bool Begin() {
    // An error in any call below makes setjmp return a second time, now with 1. The jump skips
    // destructors, so no object that needs one may be made between here and the libpng calls.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, stream);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Only files without alpha get this opaque one.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // The rows of an interlaced file are complete only after several passes over the picture,
    // which cannot be had a band at a time.
    if (png_set_interlace_handling(png) != 1) {
      std::snprintf(message, sizeof message, "it is interlaced");
      return false;
    }
    // Makes the conversions above take effect, so that each row comes out as four bytes a pixel,
    // the size of Pixel.
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    return true;
  }

  bool Read(Pixel* first, int rows) {
    // Set again for each call, because the jump target that Begin left died when Begin returned.
    if (setjmp(png_jmpbuf(png))) return false;
    for (int row = 0; row < rows; ++row) {
      png_read_row(png, reinterpret_cast<png_bytep>(first + static_cast<size_t>(row) * width), nullptr);
    }
    return true;
  }
};

PngRows::PngRows(const std::filesystem::path& file) : _reader(std::make_unique<Reader>()) {
  Reader& reader = *_reader;
  reader.file = file;
  reader.stream = std::fopen(file.c_str(), "rb");
  if (!reader.stream) brinewick::Fail("read", file, std::strerror(errno));
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, Reader::OnError, Reader::OnWarning);
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  // Catches both failures, as info stays null when png could not be made.
  if (!reader.info) brinewick::Fail("read", file, "out of memory");
  png_set_user_limits(reader.png, kLargestSide, kLargestSide);
  if (!reader.Begin()) reader.Fail();
}

PngRows::~PngRows() = default;

int PngRows::Width() const { return _reader->width; }
int PngRows::Height() const { return _reader->height; }
int PngRows::Done() const { return _reader->done; }

void PngRows::ReadInto(Image& band, int rows) {
  Reader& reader = *_reader;
  // The last band is shorter: 500 rows read 192 at a time come as 192, 192 and 116, and after that
  // as bands of no rows.
  band.Resize(reader.width, std::min(rows, reader.height - reader.done));
  if (!reader.Read(band.pixels.data(), band.height)) reader.Fail();
  reader.done += band.height;
}

}  // namespace brinewick
