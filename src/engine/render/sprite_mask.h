#pragma once

#include "engine/render/enlisted.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// An upright window through which the renderers marked `onlyInsideMask` are seen. Masks should not overlap.
class SpriteMask : public Enlisted<SpriteMask> {
 public:
  explicit SpriteMask(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Rect WorldBounds() const { return GetNode().ToWorld().Enclose(Rect::Around(offset, size)); }

  Vec2 size;
  Vec2 offset;
};

/// Marks every sprite and text on and below the node, active or not.
inline void ShowOnlyInsideMask(const Node& node) {
  for (Renderer* renderer : node.GetAllInChildren<Renderer>()) renderer->onlyInsideMask = true;
}

}  // namespace brinewick
