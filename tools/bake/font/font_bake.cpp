/*
 * Renders the characters of a typeface as distance fields, packs them onto one page and writes the
 * page with an index of where each lies. Typeface gives a Field in pixels; Page copies it into the
 * next free place and returns its index entry, measured in ems. BakeFont adds the disc and the
 * fallback first, then the characters that the typeface has, and writes both files once all have
 * fitted.
 */
#include "font_bake.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "compact_png.h"
#include "engine/math.h"
#include "engine/render/image.h"
#include "engine/render/page_layout.h"

namespace brinewick {
namespace {

// The size at which glyphs are rendered. The index divides by it, so a change affects sharpness
// and the space taken on the page, not the size of text.
constexpr int kPixelsPerEm = 60;
/// How far the field reaches to either side of an edge, in pixels. It limits the width of outlines.
constexpr int kSpread = 8;
/// Keeps the rim of one field from being blended into the next.
constexpr int kGap = 1;
constexpr char32_t kFallback = '?';

/// Latin with its extensions, then dashes, quotation marks and currency signs.
constexpr std::pair<char32_t, char32_t> kCharacters[] = {{0x20, 0x7E},     {0xA0, 0x24F},    {0x2010, 0x203A},
                                                         {0x20A0, 0x20BF}, {0x2122, 0x2122}, {0x2212, 0x2212}};

/// A distance field, and in pixels its upper left corner about the pen and the pen's step.
struct Field {
  Image image;
  Vec2 corner{0, 0};
  float advance = 0;
};

// All channels are alike, so storing only red and alpha in the PNG loses nothing.
Pixel Grey(uint8_t value) { return {value, value, value, value}; }

class Typeface {
 public:
  explicit Typeface(const std::filesystem::path& file) : _file(file) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Ownership passes to the member at once, so a failure further down still frees the library.
    _library.reset(library);
    Check(FT_New_Face(library, file.c_str(), 0, &_face));
    Check(FT_Set_Pixel_Sizes(_face, 0, kPixelsPerEm));
    // Sets the reach of the module that makes fields from bitmaps. It must agree with the
    // fieldRange in the index.
    Check(FT_Property_Set(library, "bsdf", "spread", &kSpread));
  }

  bool Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

  // The slot belongs to the face and the next load overwrites it, so the pixels are copied into
  // the field.
  Field Render(char32_t character) const {
    Check(FT_Load_Char(_face, character, FT_LOAD_NO_HINTING));
    const FT_GlyphSlot slot = _face->glyph;
    // The advance is a 16.16 fixed-point number: 0x1E0000 is 30 pixels.
    Field field{.advance = static_cast<float>(slot->linearHoriAdvance) / 0x10000};
    // A character without an outline, such as a space, has nothing to draw but keeps its advance.
    if (slot->outline.n_points == 0) return field;

    // A field made straight from the outline gets holes where contours overlap.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
    // The slot holds a bitmap by now, so this call makes the field from pixels, using the spread
    // set in the constructor.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
    const FT_Bitmap& bitmap = slot->bitmap;
    field.corner = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    field.image = Image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < field.image.height; ++y) {
      // The pitch is the number of bytes from one row to the next, which can differ from the
      // width.
      for (int x = 0; x < field.image.width; ++x) field.image.At(x, y) = Grey(bitmap.buffer[y * bitmap.pitch + x]);
    }
    return field;
  }

 private:
  void Check(FT_Error error) const {
    if (error) throw std::runtime_error(_file.string() + ": FreeType error " + std::to_string(error));
  }

  std::filesystem::path _file;
  // Freeing the library also frees its faces, so the face needs no release of its own.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
  FT_Face _face = nullptr;
};

// A filled circle one em across, encoded like the glyphs. The reach is 30 + 8 = 38 pixels, so the
// image is 76 pixels square with the pen at its centre.
Field Disc() {
  constexpr int kReach = kPixelsPerEm / 2 + kSpread;
  Field field{Image(2 * kReach, 2 * kReach), {-kReach, kReach}, kPixelsPerEm};
  for (int y = 0; y < field.image.height; ++y) {
    for (int x = 0; x < field.image.width; ++x) {
      // The distance is taken from the pixel's centre and is positive inside. The edge gets 128, 4
      // pixels inside 192 and 4 pixels outside 64; beyond the spread the value is clamped.
      const float inside = kPixelsPerEm / 2.0f - std::hypot(x + 0.5f - kReach, y + 0.5f - kReach);
      field.image.At(x, y) = Grey(static_cast<uint8_t>(std::clamp(128 + 128 * inside / kSpread, 0.0f, 255.0f)));
    }
  }
  return field;
}

/// Lays fields side by side in rows.
class Page {
 public:
  /// Gives the field's entry for the index.
  nlohmann::json Add(const Field& field) {
    const Image& image = field.image;
    // A field that would pass the right edge starts a new row below the tallest field so far.
    // After the 76-pixel disc, that row is at 77 or lower.
    if (_x + image.width > kPageSize) _x = 0, _y = _bottom;
    if (_y + image.height > _image.height) throw std::runtime_error("The glyphs do not fit their part of the page");
    for (int y = 0; y < image.height; ++y) std::copy_n(&image.At(0, y), image.width, &_image.At(_x, _y + y));

    const Vec2 upperLeft = field.corner / kPixelsPerEm;
    const Vec2 size = Vec2{static_cast<float>(image.width), static_cast<float>(image.height)} / kPixelsPerEm;
    // The rectangle counts from the top of the whole page, of which this image is the part from
    // kFontTop down. The quad is left, bottom, right and top with y up: a corner of (6, 42) and a
    // size of 30 by 48 give 0.1, -0.1, 0.6 and 0.7.
    nlohmann::json entry = {{"pixels", {_x, kFontTop + _y, image.width, image.height}},
                            {"quad", {upperLeft.x, upperLeft.y - size.y, upperLeft.x + size.x, upperLeft.y}},
                            {"advance", field.advance / kPixelsPerEm}};
    _x += image.width + kGap;
    _bottom = std::max(_bottom, _y + image.height + kGap);
    return entry;
  }

  const Image& Pixels() const { return _image; }

 private:
  Image _image{kPageSize, kPageSize - kFontTop};
  int _x = 0;
  int _y = 0;
  int _bottom = 0;
};

}  // namespace

void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& directory) {
  const Typeface face(typeface);
  Page page;
  // The range is the distance in ems between the lowest and highest values of a field: 16 / 60,
  // about 0.27. Braced entries are evaluated in order, so the disc is placed first.
  nlohmann::json index = {{"fieldRange", 2.0 * kSpread / kPixelsPerEm},
                          {"disc", page.Add(Disc())},
                          {"fallback", page.Add(face.Render(kFallback))}};
  for (const auto& [first, last] : kCharacters) {
    for (char32_t character = first; character <= last; ++character) {
      // Characters that the typeface lacks get no entry.
      if (!face.Has(character)) continue;
      index["glyphs"].emplace_back(page.Add(face.Render(character)))["character"] = static_cast<uint32_t>(character);
    }
  }

  std::filesystem::create_directories(directory);
  const Image& pixels = page.Pixels();
  WriteCompactPng(directory / "font.png", pixels.width, pixels.height, pixels.pixels.data(), PngRowFilter::Up,
                  PngChannels::GreyAlpha);
  std::ofstream file(directory / "font.json");
  // Flushing first brings a failed write to light while it can still be reported.
  if (!(file << index << std::flush)) throw std::runtime_error("Cannot write " + (directory / "font.json").string());
}

}  // namespace brinewick
