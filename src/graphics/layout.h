#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace brinewick::GorbTools {

/// Gives the slot its x in a row that is centred between `from` and `to`.
void SetItemSlotsLine(Node& slot, int slotIndex, int totalSlots, float from, float to, float separation);

/// Lays out a centred row of dots, making those that `dots` lacks. The dot at `current` is dark.
void AddCarouselDotToParent(int dotsToAdd, int current, Node& toParent, std::vector<SpriteRenderer*>& dots,
                            Sorting sorting, float yOffset);

}  // namespace brinewick::GorbTools
