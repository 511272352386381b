#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace brinewick {

class Font;

/// How the texels of a quad become colours.
struct Ink {
  Pixel color;
  float gain = 1;
  float bias = 0;
  /// Null for the atlas.
  const RenderTexture* texture = nullptr;
  /// Nothing behind the quad shows through it.
  bool opaque = false;
  /// A distance field, which stays smooth however small it is drawn.
  bool field = false;
};

/// Turns what the renderers draw into the quads and batches of one camera's pass.
class Painter {
 public:
  /// Starts the pass. `view` is the part of the world that fills it.
  Painter(DrawList& list, const Pass& pass, const Rect& view);

  /// Sets up for one renderer, which then draws in its own space. With a `clip` only that part of the world is drawn.
  void Begin(const Affine& toWorld, float opacity, const Rect* clip);

  bool DrawsScreen() const { return !_pass.target; }
  /// Whether anything within the rectangle could be seen.
  bool Sees(const Rect& rect) const { return _toWorld.Enclose(rect).Overlaps(_visible); }
  Ink PictureInk(Color tint, bool opaque = false) const;
  /// For the font's distance fields drawn `em` units high, with their edges moved out by `growth` ems.
  Ink FieldInk(const Font& font, Color color, float em, float growth = 0) const;

  void Quad(const Rect& rect, const AtlasRegion& region, const Ink& ink) { Quad(_toWorld, rect, region, ink); }
  /// For a rectangle that `place` puts into the renderer's space.
  void PlacedQuad(const Affine& place, const Rect& rect, const AtlasRegion& region, const Ink& ink) {
    Quad(_toWorld * place, rect, region, ink);
  }

  /// A point of the world and of the texture.
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

 private:
  /// How a quad is filled.
  struct Fill {
    int page;
    const Ink& ink;
  };

  /// Whether the quad would shimmer, drawn from its page as it is.
  bool IsTooFine(std::span<const Corner, 4> corners) const;
  /// Moves the corners onto the region's small copy, where it can have one, and gives the page they are then on.
  int ToSmallCopy(const AtlasRegion& region, std::span<Corner, 4> corners);
  void Quad(const Affine& toWorld, const Rect& rect, const AtlasRegion& region, const Ink& ink);
  void AddClipped(std::span<const Corner, 4> corners, const Fill& fill);
  void Add(std::span<const Corner, 4> corners, const Fill& fill, bool blended);

  DrawList& _list;
  Pass& _pass;
  Rect _view;
  Vec2 _toTarget;
  float _pixelsPerUnit;
  Affine _toWorld;
  float _opacity = 1;
  Rect _visible;
  bool _clips = false;
};

}  // namespace brinewick
