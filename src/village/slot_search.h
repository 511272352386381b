#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/items.h"
#include "views/widgets.h"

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

/// Makes a slot for each of `owned`, in their order, and empty ones after them until there are `fewest`: each `make`s
/// with its number, in a row from `first`, `step` apart.
template <class Slot, class Owned, class Make>
void BuildSlots(std::vector<Slot*>& slots, const Owned& owned, std::size_t fewest, Vec2 first, Vec2 step, Make make) {
  const auto add = [&](auto item) {
    const int number = static_cast<int>(slots.size());
    Slot& slot = make(number);
    Place(slot, first + step * static_cast<float>(number));
    slot.SetSlot(number, std::move(item));
    slots.push_back(&slot);
  };
  for (const auto& [id, item] : owned) add(item);
  while (slots.size() < fewest) add(nullptr);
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
