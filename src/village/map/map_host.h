#pragma once

#include "core/sku.h"

namespace brinewick {

/// What the world map needs of the village screen, which outlives it.
class MapHost {
 public:
  /// An unlocked world or the special raid was tapped.
  virtual void OnMapNodeSelected(SKU world) = 0;
  /// The player left the map by its back button, so no raid is being prepared any more.
  virtual void OnMapClosed() = 0;
  /// The menu bar gives way while the map covers the village; afterwards it and the village's swipes come back.
  virtual void OnMapCoversVillage(bool covers) = 0;

 protected:
  ~MapHost() = default;
};

}  // namespace brinewick
