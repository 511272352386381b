/*
 * Writes a pixel buffer to a PNG file through libpng, row by row, packing the rows first if only
 * grey and alpha are kept. The file closes itself, but the libpng structures are destroyed by hand
 * on both the failing and the normal way out.
 */
#include "compact_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brinewick {

void WriteCompactPng(const std::filesystem::path& file, int width, int height, const void* pixels, PngRowFilter filter,
                     PngChannels channels) {
  const bool grey = channels == PngChannels::GreyAlpha;
  const auto fail = [&file] { return std::runtime_error("cannot write " + file.string()); };
  const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw fail();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports a fault by jumping back to this setjmp, which then returns non-zero, so later
  // failures also end in this branch.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw fail();
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, width, height, 8, grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filter == PngRowFilter::Up ? PNG_FILTER_UP : PNG_FILTER_NONE);
  png_write_info(png, info);
  const auto* rows = static_cast<png_const_bytep>(pixels);
  std::vector<png_byte> greyRow(grey ? static_cast<std::size_t>(width) * 2 : 0);
  for (int y = 0; y < height; ++y) {
    // Widening y first keeps the offset from overflowing an int.
    png_const_bytep row = rows + static_cast<std::size_t>(y) * width * 4;
    if (grey) {
      for (int x = 0; x < width; ++x) {
        // Red and alpha are bytes 0 and 3 of a pixel: pixel 3 goes from bytes 12 and 15 to bytes 6
        // and 7.
        greyRow[2 * x] = row[4 * x];
        greyRow[2 * x + 1] = row[4 * x + 3];
      }
      row = greyRow.data();
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace brinewick
