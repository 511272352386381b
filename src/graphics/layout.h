#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace brinewick::GorbTools {

/// Gives the slot its x in a row that is centred between `from` and `to`.
void SetItemSlotsLine(Node& slot, int slotIndex, int totalSlots, float from, float to, float separation);

/// Lays out a centred row of dots, making those that `dots` lacks. The dot at `current` is dark.
void AddCarouselDotToParent(int dotsToAdd, int current, Node& toParent, std::vector<SpriteRenderer*>& dots,
                            Sorting sorting, float yOffset);

/// Shows or hides a group without switching its nodes off. A hidden group takes no presses.
void ShowMenuGroup(SortingGroup& group, bool show);

}  // namespace brinewick::GorbTools
