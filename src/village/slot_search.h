#pragma once

#include <cstddef>
#include <vector>

#include "core/items.h"

namespace brinewick {

// The docks and the trapper keep their slots alike, in the order of their numbers; `held` names what a slot holds,
// which is null on a slot that is for sale.

/// The slot that holds the boat or trap `id`, or null.
template <class Slot, class Held>
Slot* FindSlotHolding(const std::vector<Slot*>& slots, Held Slot::*held, Guid id) {
  for (Slot* slot : slots) {
    if (const auto& item = slot->*held; item && item->UniqueID == id) return slot;
  }
  return nullptr;
}

/// The number of the first slot whose boat or trap is in `state`, or -1.
template <class Slot, class Held>
int FirstSlotIn(const std::vector<Slot*>& slots, Held Slot::*held, SystemState state) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (const auto& item = slots[i]->*held; item && item->systemState == state) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace brinewick
