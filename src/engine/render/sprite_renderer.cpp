/*
 * Draws a sprite as one quad, or as a grid of quads when it is sliced or tiled. LocalBounds gives
 * the box to fill, Draw turns it into one Axis for each direction, and ForEachSpan cuts an axis
 * into low border, middle and high border. Crossing the spans of both axes yields the quads, each
 * with its own part of the texture. Without a sprite nothing is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace brinewick {
namespace {

/// A stretch of one axis, and the texture coordinates at its ends.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

/// One axis of a sliced or tiled sprite.
struct Axis {
  /// Where it is drawn, and all of the sprite's texture.
  Span whole;
  // The natural length with the borders included, which is what all of the texture covers.
  float spriteLength;
  float lowBorder, highBorder;
  bool tiled;

  /// How far the borders must shrink to leave room for each other.
  float Squeeze() const { return std::min(1.0f, (whole.to - whole.from) / std::max(lowBorder + highBorder, 1e-6f)); }

  void ForEachSpan(float squeeze, auto visit) const {
    const float uvPerUnit = (whole.uvTo - whole.uvFrom) / spriteLength;
    const float borders = lowBorder + highBorder;
    // The squeeze shortens a border only where it is drawn. Its share of the texture stays whole,
    // so the border shrinks and is not cropped.
    const Span middle{whole.from + lowBorder * squeeze, whole.to - highBorder * squeeze,
                      whole.uvFrom + lowBorder * uvPerUnit, whole.uvTo - highBorder * uvPerUnit};

    if (lowBorder > 0) visit(Span{whole.from, middle.from, whole.uvFrom, middle.uvFrom});
    constexpr float kShortestTile = 0.01f;
    // A tile is the sprite without its borders, and the last one is cut off with its texture. With
    // length 1, borders of 0.25 and a drawn length of 2.25, the middle of 1.75 takes three tiles
    // of 0.5 and half of a fourth. A sprite that is nearly all border is stretched instead, since
    // such short steps would make a flood of quads.
    if (const float tile = spriteLength - borders; tiled && tile > kShortestTile) {
      for (float from = middle.from; from < middle.to; from += tile) {
        const float to = std::min(from + tile, middle.to);
        visit(Span{from, to, middle.uvFrom, middle.uvFrom + (to - from) * uvPerUnit});
      }
    } else if (middle.to > middle.from) {
      visit(middle);
    }
    if (highBorder > 0) visit(Span{middle.to, whole.to, middle.uvTo, whole.uvTo});
  }
};

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* sprite, Sorting place) : sprite(sprite) {
  sorting = place;
  if (sprite) size = sprite->bounds.Size();
}

SpriteRenderer& SpriteRenderer::Sized(DrawMode mode, Vec2 drawnSize) {
  drawMode = mode;
  size = drawnSize;
  return *this;
}

SpriteRenderer& SpriteRenderer::Tinted(Color tint) {
  color = tint;
  return *this;
}

SpriteRenderer& SpriteRenderer::Scaled(float scale) {
  GetNode().SetScale(scale);
  return *this;
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  if (drawMode == DrawMode::Simple) return sprite->bounds;
  const auto& [min, max] = sprite->bounds;
  // The pivot keeps its share of the box: a sprite from -1 to 3 that is drawn 8 wide runs from -2
  // to 6.
  const Vec2 lowerLeft{min.x / (max.x - min.x) * size.x, min.y / (max.y - min.y) * size.y};
  return {lowerLeft, lowerLeft + size};
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Ink ink = painter.PictureInk(color, sprite->opaque);
  if (drawMode == DrawMode::Simple) return painter.Quad(sprite->quad, sprite->region, ink);

  const Rect area = LocalBounds();
  // Put this way round, the test turns away a NaN size along with zero and negative ones.
  if (!(size.x > 0 && size.y > 0 && painter.Sees(area))) return;
  const AtlasRegion& region = sprite->region;
  const Vec2 uvLow = region.lowerLeft, uvHigh = region.upperRight;
  const Margins& border = sprite->border;
  const Vec2 natural = sprite->bounds.Size();
  const bool tiled = drawMode == DrawMode::Tiled;
  const Axis across{{area.min.x, area.max.x, uvLow.x, uvHigh.x}, natural.x, border.left, border.right, tiled};
  const Axis up{{area.min.y, area.max.y, uvLow.y, uvHigh.y}, natural.y, border.bottom, border.top, tiled};
  // Corners shrink alike both ways, so that a thin bar keeps its round ends.
  const float squeeze = std::min(across.Squeeze(), up.Squeeze());
  up.ForEachSpan(squeeze, [&](Span y) {
    across.ForEachSpan(squeeze, [&](Span x) {
      painter.Quad({{x.from, y.from}, {x.to, y.to}}, {region.page, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}, region.cell},
                   ink);
    });
  });
}

SpriteRenderer& AddSprite(Node& parent, std::string name, const Sprite* sprite, Vec3 position, Sorting place) {
  return parent.AddChild(std::move(name), position).Add<SpriteRenderer>(sprite, place);
}

// GetSprite throws before the child is made, so an unknown name leaves the parent as it was.
SpriteRenderer& AddSprite(Node& parent, std::string_view spriteName, Vec3 position, Sorting place) {
  return AddSprite(parent, std::string(spriteName), GetSprite(spriteName), position, place);
}

}  // namespace brinewick
