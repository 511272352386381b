/*
 * Draws random catalogue codes by first collecting those that fit and then picking among them.
 */
#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "core/lists.h"

namespace brinewick::GorbTools {

SKU GetRandFoodLoot(LootType type) {
  // The cast relies on LootType and FoodType giving each food family the same number; Tutorial has
  // no family of its own and draws from Trash.
  const FoodType family = type == LootType::Tutorial ? FoodType::Trash : static_cast<FoodType>(type);
  const int rarity = Host::Get().random.Range(1, 4);
  std::vector<SKU> candidates;
  for (const auto& [code, food] : Catalogue::foodReference) {
    if (food.foodType == family && food.rarity == rarity) candidates.push_back(code);
  }
  return PickAny(candidates);
}

GorbVariant GetRandGorbVariant(GorbRace race) {
  return static_cast<GorbVariant>(Host::Get().random.Range(0, Catalogue::gorbRaceVarants.at(race).Count()));
}

SKU GetRandGorbCode(SKU maxWorld) {
  std::vector<SKU> candidates;
  for (const auto& [code, kind] : Catalogue::gorbReference) {
    // Worlds compare by code, so maxWorld itself is included.
    if (kind.homeworld <= maxWorld) candidates.push_back(code);
  }
  return PickAnyButLast(candidates);
}

}  // namespace brinewick::GorbTools
