#pragma once

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// A rectangle on a node that takes presses, and so shields whatever is drawn below it.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  /// Its place in the draw order when its node has no renderer to take that from.
  Sorting sorting;
  /// False for an area that is only asked `Contains`: presses go through it.
  bool takesPresses = true;

  Rect WorldBounds() const { return GetNode().ToWorld().Enclose(Rect::Around(offset, size)); }
  bool Contains(Vec2 worldPoint) const {
    const Affine& toWorld = GetNode().ToWorld();
    return toWorld.Determinant() != 0 && Rect::Around(offset, size).Contains(toWorld.Inverse()(worldPoint));
  }

 private:
  void CopyTo(Node& node) const override { node.Add<BoxCollider>(*this); }
};

}  // namespace brinewick
