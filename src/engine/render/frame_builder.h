#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/small_copies.h"
#include "engine/scene/draw_order.h"

namespace brinewick {

class Engine;

/// Works out what a frame draws. It needs no graphics device, and allocates only while its lists grow.
class FrameBuilder {
 public:
  /// Small copies go into the free space of the atlas.
  explicit FrameBuilder(std::vector<FreeArea> freeSpace) : _smallCopies(std::move(freeSpace)) {}
  FrameBuilder(const FrameBuilder&) = delete;
  FrameBuilder& operator=(const FrameBuilder&) = delete;

  /// The result lasts until the next call. What lies on the `missing` rows of the atlas is left out.
  const DrawList& Build(Engine& engine, std::span<const PageRows> missing = {});
  /// The small copies start over in this free space.
  void SetFreeSpace(std::vector<FreeArea> freeSpace) { _smallCopies = SmallCopies(std::move(freeSpace)); }

 private:
  void AddPass(const Pass& pass, const Rect& view, std::span<const DrawOrder::Item> items);
  bool IsOnScreen(const RenderTexture* texture) const;

  DrawOrder _order;
  SmallCopies _smallCopies;
  DrawList _list{.smallCopies = &_smallCopies};
  /// Where the masks that a pass sees lie, found once for all the sprites inside them.
  std::vector<Rect> _clips;
};

}  // namespace brinewick
