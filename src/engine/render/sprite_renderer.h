#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// A sliced sprite stretches, and a tiled one repeats, what lies within its borders.
enum class DrawMode { Simple, Sliced, Tiled };

/// Shows a sprite with its pivot on the node. A negative scale flips it.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, Sorting place = {});

  SpriteRenderer& Sliced(Vec2 drawnSize) { return Sized(DrawMode::Sliced, drawnSize); }
  SpriteRenderer& Tiled(Vec2 drawnSize) { return Sized(DrawMode::Tiled, drawnSize); }
  SpriteRenderer& Tinted(Color tint);
  /// Scales the node.
  SpriteRenderer& Scaled(float scale);

  Rect LocalBounds() const;
  Rect WorldBounds() const { return GetNode().ToWorld().Enclose(LocalBounds()); }

  /// Null shows nothing.
  const Sprite* sprite;
  DrawMode drawMode = DrawMode::Simple;
  /// Heeded when sliced or tiled. It starts as the size of the first sprite.
  Vec2 size{1, 1};

 private:
  SpriteRenderer& Sized(DrawMode mode, Vec2 drawnSize);
  void Draw(Painter& painter) const override;
  void CopyTo(Node& node) const override { node.Add<SpriteRenderer>(*this); }
};

/// A new child of `parent` that shows the sprite.
SpriteRenderer& AddSprite(Node& parent, std::string name, const Sprite* sprite, Vec3 position = {}, Sorting place = {});
/// The same for the atlas's sprite of that name, which the child takes too. Throws when there is none.
SpriteRenderer& AddSprite(Node& parent, std::string_view spriteName, Vec3 position = {}, Sorting place = {});

}  // namespace brinewick
