#pragma once

#include <algorithm>
#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"
#include "engine/render/page_layout.h"
#include "engine/render/sprite.h"

namespace brinewick {

class RenderTexture;
class SmallCopies;

/// The corner of a quad. Its fragments are clamp(texel * gain + bias) * color, which passes a sprite through as it
/// is and turns a distance field into an edge, so that sprites and letters share their batches.
struct Vertex {
  /// From -1 to 1 across the target.
  Vec2 position;
  Vec2 uv;
  float page = 0;
  float gain = 1;
  float bias = 0;
  /// Premultiplied by its alpha.
  Pixel color;
};

/// A run of quads that takes one draw call.
struct Batch {
  /// Null for the atlas.
  const RenderTexture* texture = nullptr;
  bool blended = true;
  /// Its quads show their texels as they are, untinted, which the device draws with the least work a pixel.
  bool plain = false;
  int firstQuad = 0;
  int quadCount = 0;
};

/// What one camera draws.
struct Pass {
  /// Null for the screen.
  const RenderTexture* target = nullptr;
  IVec2 pixels{0, 0};
  Color background;
  /// The screen's lower left corner in the window, where bars flank the picture.
  IVec2 origin{0, 0};
  int firstBatch = 0;
  int batchCount = 0;
};

/// One frame, ready for the graphics device. It keeps its memory from frame to frame.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  /// The screen's pass comes first, and must be drawn last.
  std::vector<Pass> passes;
  /// Where the small copies lie, whose new ones the device makes before it draws. They outlast the frame.
  SmallCopies* smallCopies = nullptr;
  /// The rows of the atlas's pages that are not there yet. What lies on them is left out of the frame.
  std::vector<PageRows> missing;
  /// Something of the frame lies on rows that are not there yet.
  bool waitsForPages = false;

  bool IsReady(const AtlasRegion& region) const {
    if (missing.empty()) return true;
    const float top = std::min(region.lowerLeft.y, region.upperRight.y) * static_cast<float>(kPageSize);
    const float bottom = std::max(region.lowerLeft.y, region.upperRight.y) * static_cast<float>(kPageSize);
    return std::none_of(missing.begin(), missing.end(), [&](const PageRows& rows) {
      return rows.page == region.page && top < static_cast<float>(rows.bottom) && static_cast<float>(rows.top) < bottom;
    });
  }

  void Clear() {
    vertices.clear();
    batches.clear();
    passes.clear();
    waitsForPages = false;
  }
};

}  // namespace brinewick
