#pragma once

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// The look of a line.
struct LineMaterial {
  Color color;
  /// In units. Without a gap the line is solid.
  float dash = 0;
  float gap = 0;

  bool operator==(const LineMaterial&) const = default;
};

/// A straight line with round ends, between two points of its node's space.
class LineRenderer : public Renderer {
 public:
  explicit LineRenderer(Sorting place = {}) { sorting = place; }

  Vec2 from;
  Vec2 to;
  float width = 0.1f;
  /// Tinted by the renderer's colour.
  LineMaterial material;

 private:
  void Draw(Painter& painter) const override;
  void CopyTo(Node& node) const override { node.Add<LineRenderer>(*this); }
};

}  // namespace brinewick
