/*
 * Picks food for a recipe, takes it with gold as the price of a new gorb, and runs the trap's wait
 * to its end. The autofill works on copies of the stacks, so nothing is spent before
 * TryTrapNewGorb. OnTrapCompleted then follows from the timer, or from resuming the game when the
 * wait ended meanwhile.
 */
#include <algorithm>

#include "core/event_timers.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

int UnitEnergy(const Food& food) { return Catalogue::foodReference.at(food.SKUcode).energyValue; }

int Energy(const Food& food) { return UnitEnergy(food) * food.stack; }

/// The fewest units of `food` that give `energy`.
Food TrimmedTo(Food food, int energy) {
  while (food.stack > 1 && Energy(food) - UnitEnergy(food) >= energy) --food.stack;
  return food;
}

/// The units asked of each stack; a selection may name one more than once.
OrderedMap<Guid, int> UnitsByStack(const RecipeSelection& selection) {
  OrderedMap<Guid, int> units;
  for (const auto& [type, records] : selection) {
    for (const Food& record : records)
      units[record.UniqueID] = GorbTools::AddClamped(units.Get(record.UniqueID), record.stack);
  }
  return units;
}

}  // namespace

RecipeSelection GameManager::GetRecipeAutofillPreview(const Recipe& recipe) const {
  RecipeSelection selection;
  for (const auto& [type, amount] : recipe) selection[type] = GetTotalForSingleFoodTypeRecipe(type, amount);
  return selection;
}

std::vector<Food> GameManager::GetTotalForSingleFoodTypeRecipe(FoodType type, int amount) const {
  std::vector<Food> chosen;
  for (const auto& [id, food] : gameData.foodInventory) {
    if (foodReference.at(food->SKUcode).foodType != type) continue;
    // The first stack that is enough alone wins, and smaller ones collected before it are dropped.
    // For 12 points from 4 units of 5 points, 3 units are taken, since 2 give only 10.
    if (Energy(*food) >= amount) {
      Log::Info("Found single stack for recipe.");
      return {TrimmedTo(*food, amount)};
    }
    chosen.push_back(*food);
  }
  int total = 0;
  // No stack is enough alone here. For 20 points from two stacks of 3 units at 5 points, the first
  // gives 15 and the second is trimmed to 1 unit; later stacks are erased. The step adds a stack's
  // energy before moving on, also after continue.
  for (auto food = chosen.begin(); food != chosen.end(); total += Energy(*food++)) {
    if (total + Energy(*food) < amount) continue;
    *food = TrimmedTo(*food, amount - total);
    chosen.erase(food + 1, chosen.end());
    Log::Info("Found sum of stacks for recipe.");
    return chosen;
  }
  Log::Info("Couldnt reach recipe val, max pts for {}: {}", NameOf(type), total);
  // All stacks of the type, untrimmed: a result that is not empty may still fall short of the
  // recipe.
  return chosen;
}

bool GameManager::TryTrapNewGorb(Guid trapId, SKU kind, const RecipeSelection& selection) {
  const int cost = gorbReference.at(kind).trapCost;
  if (gameData.gold < cost) {
    Log::Warning("Not enough gold.");
    return false;
  }
  // Added up per stack, because two records of 3 units each would both seem to fit a stack of 4.
  const OrderedMap<Guid, int> bait = UnitsByStack(selection);
  const bool ownsTheBait = std::all_of(bait.begin(), bait.end(), [this](const auto& entry) {
    const FoodPtr owned = gameData.foodInventory.Get(entry.first);
    return owned && owned->stack >= entry.second;
  });
  const TrapPtr trap = gameData.trapInventory.Get(trapId);
  if (!ownsTheBait || !trap) {
    Log::Error("Failed to trap gorb.");
    return false;
  }
  // Each refusal comes before this point, so a refused attempt costs neither food nor gold.
  const Action action(*this);
  for (const auto& [id, units] : bait) TryConsumeInventoryFood(id, units);
  trap->gorbOnTrap = TryCreateNewGorbRef(kind, false, GorbState::Trapping);
  AddGold(-cost);
  const int seconds = Host::Get().random.Range(GorbTools::MinMaxTrapSecs.first, GorbTools::MinMaxTrapSecs.second);
  trap->Start(CurTimestampInSecs(), seconds);
  // The timer gets the same seconds as the trap's own stamp, from which the timer is set again
  // when the game resumes.
  _timers->AddNewEventTimer(seconds, trapId, EventType::TrapCompleted);
  return true;
}

void GameManager::OnTrapCompleted(Guid trapId) {
  const TrapPtr trap = gameData.trapInventory.Get(trapId);
  // An expiry for a trap that is gone or not under way does nothing.
  if (!trap || trap->systemState != SystemState::Started) return;
  const Action action(*this);
  Log::Info("Trap completed");
  trap->Complete();
  // Throws when the gorb is not in the inventory, so a gorb must stay there while its trap is
  // under way.
  gameData.gorbInventory.at(trap->gorbOnTrap)->curGorbState = GorbState::OnTrap;
  if (VillageScreen* village = Village()) village->ShowTrapCompleted(trapId);
  SaveGameFile();
}

}  // namespace brinewick
