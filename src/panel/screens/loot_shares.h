#pragma once

#include <vector>

#include "core/items.h"

namespace brinewick {

/// What one of a boat's crew is shown to have brought home.
struct LootShare {
  LootType type = LootType::None;
  /// A Gorb, a cosmetic or a food stack; null for a currency.
  ItemPtr item{};
  /// Of a currency.
  int amount = 0;
  /// Empty when there is more loot than crew.
  Guid bringer{};
};

/// Deals the loot aboard out to the crew. Gold, or else gems, is split with those who would come home with nothing;
/// as the shares are rounded, they need not add up to what the claim pays.
std::vector<LootShare> ShareLoot(const Boat& boat);

}  // namespace brinewick
