/*
 * Turns one SVG document into cropped bitmaps with their quads and borders. The outline read from
 * the text says which layers to draw, and one Painter, which parses the document once, serves them
 * all. Each sprite gets a canvas, from its own box or from its measured ink, is painted on it, and
 * is trimmed only if it was measured. Canvases are in px about the pivot with y down; results are
 * in units with y up.
 */
#include "art/sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "art/atlas_writer.h"
#include "art/sheet_outline.h"

namespace brinewick {
namespace {

constexpr double kPxPerUnit = 100;
/// Room around a drawing's measured extent, in px, for smoothed edges and mitred corners.
constexpr double kSlack = 12;
constexpr double kLargestCanvas = 4 * kPageSize;

/// A rectangle of px about a sprite's pivot, and how many pixels it is rendered to.
struct Canvas {
  double left, top, width, height;
  double columns, rows;
};

// Takes ownership of the error; the exception copies the message before it is freed.
void ThrowIf(GError* error) {
  if (!error) return;
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(owned->message);
}

// Alpha and green stay put: 0xFF102030 becomes 0xFF302010.
uint32_t SwapRedAndBlue(uint32_t pixel) { return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16; }

/// Measures and renders the sprites of one document.
class Painter {
 public:
  Painter(const std::string& svg, const std::array<double, 4>& viewBox)
      : _viewport{viewBox[0], viewBox[1], viewBox[2], viewBox[3]} {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIf(error);
  }

  /// A canvas that holds the whole drawing, with the pivot on a pixel's corner.
  Canvas Measure(const SpriteOutline& sprite) const {
    GError* error = nullptr;
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(_handle.get(), ("#" + sprite.name).c_str(), &_viewport, &ink, nullptr, &error);
    ThrowIf(error);
    const double scale = sprite.density / kPxPerUnit;
    // Rounding down in whole pixels keeps the pivot on a corner, and the extra column and row
    // below make up for the shift. At scale 2, a left edge of -22.3 px gives -44.6, so -45; a
    // width of 44.6 px gives 90 + 1 columns, ending at 46, beyond the 44.6 needed.
    const double left = std::floor((ink.x - sprite.pivot[0] - kSlack) * scale);
    const double top = std::floor((ink.y - sprite.pivot[1] - kSlack) * scale);
    const double columns = std::ceil((ink.width + 2 * kSlack) * scale) + 1;
    const double rows = std::ceil((ink.height + 2 * kSlack) * scale) + 1;
    return {left / scale, top / scale, columns / scale, rows / scale, columns, rows};
  }

  Bitmap Paint(const SpriteOutline& sprite, const Canvas& canvas) const {
    // Checked while still doubles, before the casts to int and the allocation that depend on them.
    if (!(std::min(canvas.columns, canvas.rows) >= 1 && std::max(canvas.columns, canvas.rows) <= kLargestCanvas)) {
      throw std::runtime_error(fmt::format("{} cannot be {} by {} pixels", sprite.name, canvas.columns, canvas.rows));
    }
    Bitmap bitmap{static_cast<int>(canvas.columns), static_cast<int>(canvas.rows)};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);

    // Cairo draws straight into the bitmap's own pixels, which resize has zeroed to transparent,
    // so they must not be reallocated while the surface lives.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* context = cairo_create(surface);
    // Points are translated first and scaled after, so pivot plus canvas corner lands on pixel 0,
    // 0.
    cairo_scale(context, canvas.columns / canvas.width, canvas.rows / canvas.height);
    cairo_translate(context, -sprite.pivot[0] - canvas.left, -sprite.pivot[1] - canvas.top);
    GError* error = nullptr;
    rsvg_handle_render_layer(_handle.get(), context, ("#" + sprite.name).c_str(), &_viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Thrown only once context and surface are released, as neither has an owner that would free
    // it.
    ThrowIf(error);

    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), SwapRedAndBlue);
    return bitmap;
  }

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
  RsvgRectangle _viewport;
};

// Needs a box. Each side is rounded separately, and Paint stretches to fit: 33 px at density 50
// make 16.5, so 17 pixels.
Canvas BoxCanvas(const SpriteOutline& sprite) {
  const auto [left, top, width, height] = *sprite.box;
  const auto pixels = [&](double px) { return std::max(1.0, std::round(px * sprite.density / kPxPerUnit)); };
  return {left, top, width, height, pixels(width), pixels(height)};
}

/// Crops to what was drawn and one clear pixel around it, which keeps the edge smooth when the sprite turns.
void Trim(const std::string& name, Bitmap& bitmap, Canvas& canvas) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (!bitmap.At(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  // No pixel was set, so right still has its starting -1.
  if (right < 0) throw std::runtime_error(name + " is empty");
  left = std::max(left - 1, 0), right = std::min(right + 1, bitmap.width - 1);
  top = std::max(top - 1, 0), bottom = std::min(bottom + 1, bitmap.height - 1);

  Bitmap kept{right - left + 1, bottom - top + 1};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) kept.pixels.push_back(bitmap.At(x, y));
  }
  // One size serves both axes, because a measured canvas has the same scale across and down.
  const double px = canvas.width / canvas.columns;
  canvas = {canvas.left + left * px, canvas.top + top * px, kept.width * px, kept.height * px};
  bitmap = std::move(kept);
}

// Rounds to a hundredth of a px, then converts: 123.456 px become 1.2346 units.
std::array<double, 4> InUnits(std::array<double, 4> px) {
  for (double& measure : px) measure = std::round(measure * 100) / (100 * kPxPerUnit);
  return px;
}

BakedSprite Render(const Painter& painter, const SpriteOutline& sprite) {
  Canvas canvas = sprite.box ? BoxCanvas(sprite) : painter.Measure(sprite);
  Bitmap bitmap = painter.Paint(sprite, canvas);
  if (!sprite.box) Trim(sprite.name, bitmap, canvas);
  // Tested after trimming, so the slack around a measured drawing does not count.
  if (std::max(bitmap.width, bitmap.height) > kLargestSprite) {
    throw std::runtime_error(
        fmt::format("{} is {} by {} pixels, too large for a page", sprite.name, bitmap.width, bitmap.height));
  }
  const auto [left, top, right, bottom] = sprite.border;
  // Flipping y swaps the edges: top -30 and height 50 give a bottom of -20 and a top of 30. The
  // border is reordered to match.
  return {sprite.name, std::move(bitmap),
          InUnits({canvas.left, -canvas.top - canvas.height, canvas.left + canvas.width, -canvas.top}),
          InUnits({left, bottom, right, top})};
}

}  // namespace

std::vector<BakedSprite> RenderSheet(const Sheet& sheet) {
  const SheetOutline outline = ReadOutline(sheet.svg);
  const Painter painter(sheet.svg, outline.viewBox);
  std::vector<BakedSprite> sprites;
  for (const SpriteOutline& sprite : outline.sprites) sprites.push_back(Render(painter, sprite));
  return sprites;
}

}  // namespace brinewick
