/*
 * Raises a Gorb's energy, either with food from the inventory or for gems.
 */
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"

namespace brinewick {

bool GameManager::TryFeedStacksToGorb(Guid gorbId, const FeedSelection& selection) {
  const GorbPtr gorb = gameData.gorbInventory.Get(gorbId);
  if (!gorb) return false;
  const Action action(*this);
  FeedSelection eaten;
  for (const auto& [food, units] : selection) {
    if (units > 0 && TryConsumeInventoryFood(food.UniqueID, units)) {
      eaten[food] = units;
    } else {
      Log::Warning("Failed to feed Food");
    }
  }
  // Counts only the stacks that were really consumed, so a selection that fails in part still
  // feeds the Gorb the rest.
  gorb->AddEnergyPts(GorbTools::FoodStacksListToTotalEnergy(eaten));
  return !eaten.empty();
}

bool GameManager::TryFillGorbBellyWithGems(Gorb& gorb) {
  // A Gorb at 120 of 100 energy gives 0 here, not -20.
  const int missing = std::max(0, gorb.MaxEnergy() - gorb.curEnergyPoints);
  const int price = GorbTools::GetGemsToFillBelly(missing);
  if (gameData.gems < price) return false;
  const Action action(*this);
  AddGems(-price);
  gorb.AddEnergyPts(missing);
  return true;
}

}  // namespace brinewick
