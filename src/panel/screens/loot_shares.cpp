/*
 * Turns a boat's cargo into a list of shares and names a crew member for each. Items come first
 * with the currencies between them and the food, then one currency is split until there are as
 * many shares as crew.
 */
#include "panel/screens/loot_shares.h"

#include <algorithm>

#include "core/gorb_tools.h"

namespace brinewick {
namespace {

// With one Gorb, 100 gold and a crew of 4, two shares become four: the gold falls into 4 - 2 + 1 =
// 3 parts of 33. Without that currency, or with enough shares already, nothing changes.
void SplitCurrency(std::vector<LootShare>& shares, LootType currency, std::size_t crew) {
  const auto whole =
      std::find_if(shares.begin(), shares.end(), [currency](const LootShare& share) { return share.type == currency; });
  if (whole == shares.end() || shares.size() >= crew) return;
  const auto parts = static_cast<float>(crew - shares.size() + 1);
  whole->amount = GorbTools::RoundToInt(static_cast<float>(whole->amount) / parts);
  // A single gem among four would round to 0, so each part shows at least 1.
  if (currency == LootType::Gems) whole->amount = std::max(whole->amount, 1);
  // The share is copied because `whole` points into the vector that is being resized.
  shares.resize(crew, LootShare(*whole));
}

}  // namespace

std::vector<LootShare> ShareLoot(const Boat& boat) {
  std::vector<LootShare> shares;
  if (boat.lootedGorb) shares.push_back({LootType::Gorb, boat.lootedGorb});
  if (boat.lootedCosmetic != SKU::None) {
    shares.push_back({LootType::Cosmetic, std::make_shared<Cosmetic>(boat.lootedCosmetic)});
  }
  if (boat.gemsAboard > 0) shares.push_back({.type = LootType::Gems, .amount = boat.gemsAboard});
  if (boat.goldAboard > 0) shares.push_back({.type = LootType::Gold, .amount = boat.goldAboard});
  for (const FoodPtr& food : boat.foodAboard) shares.push_back({LootType::Food, food});

  const std::vector<Guid>& crew = boat.gorbsAboard;
  SplitCurrency(shares, boat.goldAboard > 0 ? LootType::Gold : LootType::Gems, crew.size());
  for (std::size_t k = 0; k < std::min(shares.size(), crew.size()); ++k) shares[k].bringer = crew[k];
  return shares;
}

}  // namespace brinewick
