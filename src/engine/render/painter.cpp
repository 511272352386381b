#include "engine/render/painter.h"

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/small_copies.h"
#include "engine/text/font.h"

namespace brinewick {
namespace {

using Corner = Painter::Corner;

/// An opaque quad that covers this much of the view saves more by going unblended than its own draw call costs.
constexpr float kUnblendedShare = 0.15f;
/// Texels to the pixel beyond which a picture would shimmer, so that its small copy is taken.
constexpr float kMostTexelsPerPixel = 2.5f;
/// The colour of a quad that is not tinted.
constexpr Pixel kUntinted{255, 255, 255, 255};
/// The value of a distance field on the edge of its shape.
constexpr float kFieldEdge = 128.0f / 255;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

Rect Common(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// A quad cut by up to four lines, each of which may add a corner.
struct Polygon {
  std::array<Corner, 12> corners;
  size_t count = 0;

  /// The part in which `depthOf` a point is not negative.
  Polygon Inside(auto depthOf) const {
    Polygon part;
    for (size_t i = 0; i < count && part.count + 2 <= corners.size(); ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      const float fromDepth = depthOf(from.position);
      const float toDepth = depthOf(to.position);
      if (fromDepth >= 0) part.corners[part.count++] = from;
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      const float t = fromDepth / (fromDepth - toDepth);
      part.corners[part.count++] = {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
    }
    return part;
  }
};

}  // namespace

Painter::Painter(DrawList& list, const Pass& pass, const Rect& view)
    : _list(list),
      _pass(list.passes.emplace_back(pass)),
      _view(view),
      _toTarget{2 / view.Size().x, 2 / view.Size().y},
      _pixelsPerUnit(pass.pixels.y / view.Size().y) {
  _pass.firstBatch = static_cast<int>(list.batches.size());
}

void Painter::Begin(const Affine& toWorld, float opacity, const Rect* clip) {
  _toWorld = toWorld;
  _opacity = opacity;
  _clips = clip != nullptr;
  _visible = clip ? Common(*clip, _view) : _view;
}

Ink Painter::PictureInk(Color tint, bool opaque) const {
  const float alpha = std::clamp(tint.a * _opacity, 0.0f, 1.0f);
  const Pixel color{ToByte(tint.r * alpha), ToByte(tint.g * alpha), ToByte(tint.b * alpha), ToByte(alpha)};
  return {.color = color, .opaque = opaque && color.a == 255};
}

Ink Painter::FieldInk(const Font& font, Color color, float em, float growth) const {
  const float pixelsPerUnit = std::sqrt(std::abs(_toWorld.Determinant())) * _pixelsPerUnit;
  const float edge = kFieldEdge - growth / font.FieldRange();
  Ink ink = PictureInk(color);
  // The edge fades over one pixel, but never so softly that the empty corners of the quad would show.
  ink.gain = std::max(font.FieldRange() * em * pixelsPerUnit, 0.5f / edge);
  ink.bias = 0.5f - edge * ink.gain;
  ink.field = true;
  return ink;
}

bool Painter::IsTooFine(std::span<const Corner, 4> corners) const {
  const auto isTooFine = [&](const Corner& end) {
    const Vec2 texels = (end.uv - corners[0].uv) * static_cast<float>(kPageSize);
    const Vec2 pixels = (end.position - corners[0].position) * _pixelsPerUnit;
    return SquaredLength(texels) > SquaredLength(pixels * kMostTexelsPerPixel);
  };
  return isTooFine(corners[1]) || isTooFine(corners[3]);
}

void Painter::Quad(const Affine& toWorld, const Rect& rect, const AtlasRegion& region, const Ink& ink) {
  const Rect extent = toWorld.Enclose(rect);
  if (ink.color.a == 0 || !extent.Overlaps(_visible)) return;
  // It would be drawn blank, and its small copy made blank for good.
  if (!ink.texture && !_list.IsReady(region)) {
    _list.waitsForPages = true;
    return;
  }

  const Vec2 low = region.lowerLeft;
  const Vec2 high = region.upperRight;
  Corner corners[] = {{toWorld(rect.min), low},
                      {toWorld({rect.max.x, rect.min.y}), {high.x, low.y}},
                      {toWorld(rect.max), high},
                      {toWorld({rect.min.x, rect.max.y}), {low.x, high.y}}};
  const bool isTooFine = !ink.texture && !ink.field && IsTooFine(corners);
  const Fill fill{isTooFine ? ToSmallCopy(region, corners) : region.page, ink};
  if (_clips && !(_visible.Contains(extent.min) && _visible.Contains(extent.max))) {
    AddClipped(corners, fill);
  } else {
    Add(corners, fill, !ink.opaque || Area(Common(extent, _view)) < kUnblendedShare * Area(_view));
  }
}

int Painter::ToSmallCopy(const AtlasRegion& region, std::span<Corner, 4> corners) {
  const std::optional<PagePlace> place =
      _list.smallCopies ? _list.smallCopies->Place(region.page, region.cell) : std::nullopt;
  // Without a copy it is drawn as it is, a little rough.
  if (!place) return region.page;
  const Vec2 from{static_cast<float>(region.cell.corner.x), static_cast<float>(region.cell.corner.y)};
  const Vec2 to{static_cast<float>(place->corner.x), static_cast<float>(place->corner.y)};
  constexpr float kSide = kPageSize;
  for (Corner& corner : corners) corner.uv = (to + (corner.uv * kSide - from) / static_cast<float>(kShrink)) / kSide;
  return place->page;
}

void Painter::AddClipped(std::span<const Corner, 4> corners, const Fill& fill) {
  const Polygon whole{{corners[0], corners[1], corners[2], corners[3]}, 4};
  const Polygon part = whole.Inside([&](Vec2 point) { return point.x - _visible.min.x; })
                           .Inside([&](Vec2 point) { return _visible.max.x - point.x; })
                           .Inside([&](Vec2 point) { return point.y - _visible.min.y; })
                           .Inside([&](Vec2 point) { return _visible.max.y - point.y; });
  for (size_t i = 1; i + 1 < part.count; i += 2) {
    const Corner fan[] = {part.corners[0], part.corners[i], part.corners[i + 1],
                          part.corners[std::min(i + 2, part.count - 1)]};
    Add(fan, fill, true);
  }
}

void Painter::Add(std::span<const Corner, 4> corners, const Fill& fill, bool blended) {
  const Ink& ink = fill.ink;
  // Only the large quads go unblended, so that telling plain ones apart costs few draw calls.
  const bool plain = !blended && ink.gain == 1 && ink.bias == 0 && ink.color == kUntinted;
  std::vector<Batch>& batches = _list.batches;
  if (_pass.batchCount == 0 || batches.back().texture != ink.texture || batches.back().blended != blended ||
      batches.back().plain != plain) {
    batches.push_back({ink.texture, blended, plain, static_cast<int>(_list.vertices.size() / 4)});
    ++_pass.batchCount;
  }
  ++batches.back().quadCount;

  const Vec2 centre = _view.Centre();
  for (const auto& [position, uv] : corners) {
    const Vec2 onTarget{(position.x - centre.x) * _toTarget.x, (position.y - centre.y) * _toTarget.y};
    _list.vertices.push_back({onTarget, uv, static_cast<float>(fill.page), ink.gain, ink.bias, ink.color});
  }
}

}  // namespace brinewick
