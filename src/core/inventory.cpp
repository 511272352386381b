/*
 * Counts and changes what the player owns: Gorbs, food and cosmetics held in `gameData`. A new
 * Gorb is built first, with a fresh `Guid`, and enters the inventory through `TryStoreGorb`, which
 * checks for room and saves. Food is measured in slots of up to `maxStackVal` units, and
 * `AddToStackOrCreateFood` leaves saving to its caller, unlike the other changes here. The picks
 * of something new compare the static catalogue with what was already sighted or is already owned.
 */
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/lists.h"
#include "engine/log.h"

namespace brinewick {
namespace {

// Logs the refusal itself, so the caller only has to return the empty `Guid`.
bool IsGorbCode(SKU code) {
  const bool isKnown = Catalogue::gorbReference.contains(code);
  if (!isKnown) Log::Error("Tried to create a new gorb with an invalid SKU!");
  return isKnown;
}

int CountGorbs(const GameData& data, GorbState state) {
  return static_cast<int>(std::count_if(data.gorbInventory.begin(), data.gorbInventory.end(),
                                        [state](const auto& entry) { return entry.second->curGorbState == state; }));
}

}  // namespace

GorbPtr GameManager::RollGorb(SKU kind, GorbState state) const {
  const Guid id = Guid::New();
  std::string name = GetNewName();
  return std::make_shared<Gorb>(id, kind, std::move(name), GorbTools::GetRandGorbVariant(RaceOf(kind)), state);
}

// Room matters only for a Gorb that goes to storage: one in another state is stored even when
// storage is full. An empty result means that nothing was stored or saved.
Guid GameManager::TryStoreGorb(const GorbPtr& gorb, bool allowOvercap) {
  if (!allowOvercap && gorb->curGorbState == GorbState::OnStorage && IsGorbStorageFull()) {
    Log::Warning("Cant create gorb, inventory full.");
    return {};
  }
  gameData.gorbInventory[gorb->UniqueID] = gorb;
  SaveGameFile();
  return gorb->UniqueID;
}

Guid GameManager::TryCreateNewGorbRef(SKU kind, bool allowOvercap, GorbState state) {
  if (!IsGorbCode(kind)) return {};
  const GorbPtr gorb = RollGorb(kind, state);
  if (TryStoreGorb(gorb, allowOvercap).IsEmpty()) return {};
  Log::Info("Created new {}, Race: {}, variant: {}", NameOf(kind), NameOf(RaceOf(kind)), NameOf(gorb->gorbVariant));
  return gorb->UniqueID;
}

// The copy keeps the kind, name and variant but gets its own `Guid`, so it stands beside the
// original instead of replacing it. Its state comes from the argument, not from the original.
Guid GameManager::TryCreateNewGorbRef(const Gorb& gorbToClone, bool allowOvercap, GorbState state) {
  if (!IsGorbCode(gorbToClone.SKUcode)) return {};
  const auto gorb =
      std::make_shared<Gorb>(Guid::New(), gorbToClone.SKUcode, gorbToClone.itemName, gorbToClone.gorbVariant, state);
  if (TryStoreGorb(gorb, allowOvercap).IsEmpty()) return {};
  Log::Info("Created new gorb, Race: {}, variant: {}", NameOf(RaceOf(gorb->SKUcode)), NameOf(gorb->gorbVariant));
  return gorb->UniqueID;
}

Guid GameManager::AddUnsightedGorbToInventory(SKU world, bool allowOvercap) {
  const MapNodeObject* home = mapReference.Find(world);
  if (!home || home->isSpecial) {
    Log::Error("Tried to generate an unsighted gorb from an invalid world: {}", NameOf(world));
    return {};
  }
  std::vector<std::pair<GorbRace, GorbVariant>> unseen;
  for (const auto& [race, variants] : gorbRaceVarants) {
    if (gorbReference.at(KindOf(race)).homeworld != world) continue;
    for (const auto& [variant, object] : variants) {
      if (!IsGorbSighted(race, variant)) unseen.emplace_back(race, variant);
    }
  }
  if (unseen.empty()) {
    Log::Warning("Could not find an unsighted gorb to add from the world {}", NameOf(world));
    return {};
  }
  // `TryStoreGorb` asks for a save before the sighting is noted below. The action holds the write
  // back until both are done, so the two reach the file together.
  const Action action(*this);
  const auto [race, variant] = PickAny(unseen);
  const GorbPtr gorb = RollGorb(KindOf(race), GorbState::OnStorage);
  // Replaces the variant that `RollGorb` drew at random, which may be one already sighted.
  gorb->gorbVariant = variant;
  if (TryStoreGorb(gorb, allowOvercap).IsEmpty()) return {};
  Log::Info("Created new unseen gorb of race {} and variant {}", NameOf(race), NameOf(variant));
  gameData.AddGorbSighted(*gorb, false);
  return gorb->UniqueID;
}

int GameManager::GetGorbCountOnStorage() const { return CountGorbs(gameData, GorbState::OnStorage); }

// With 10 Gorbs, of which 2 are `OnTrap` and 1 is `Trapping`, this gives 7.
int GameManager::GetGorbCount() const {
  return gameData.gorbInventory.Count() - CountGorbs(gameData, GorbState::OnTrap) -
         CountGorbs(gameData, GorbState::Trapping);
}

// Not a test for equality, because additions with `allowOvercap` can take the count past the size.
bool GameManager::IsGorbStorageFull() const { return GetGorbCountOnStorage() >= gameData.gorbInventorySize; }

bool GameManager::IsGorbSighted(GorbRace race, GorbVariant variant) const {
  const std::vector<GorbVariant>* variants = gameData.sightedGorbs.Find(race);
  return variants && (variant == GorbVariant::None ? !variants->empty() : Contains(*variants, variant));
}

// Relies on the numeric order of the world codes. `World_0` is the answer when no other ordinary
// world is unlocked.
SKU GameManager::GetMaxUnlockedMap() const {
  SKU best = SKU::World_0;
  for (const auto& [code, world] : mapReference) {
    if (!world.isSpecial && gameData.IsMapUnlocked(code)) best = std::max(best, code);
  }
  return best;
}

SKU GameManager::GetRandCosmeticNotOwned() const {
  std::vector<SKU> candidates;
  for (const auto& [type, cosmetics] : cosmeticReference) {
    for (const auto& [code, cosmetic] : cosmetics) {
      if (!cosmetic->AchievementOnly && !gameData.OwnsCosmetic(code)) candidates.push_back(code);
    }
  }
  return candidates.empty() ? SKU::None : PickAnyButLast(candidates);
}

// Rounds up. If the maximum were 10, 11 units would need (11 + 9) / 10 = 2 slots, 10 units 1, and
// an empty stack none.
int GameManager::GetNumFoodSlotsNeededFor(const Food& food) {
  return (food.stack + GorbTools::maxStackVal - 1) / GorbTools::maxStackVal;
}

int GameManager::GetCurUsedFoodSlotsForType(FoodType type) const {
  int slots = 0;
  for (const auto& [id, food] : gameData.foodInventory) {
    if (type == FoodType::Any || foodReference.at(food->SKUcode).foodType == type)
      slots += GetNumFoodSlotsNeededFor(*food);
  }
  return slots;
}

// Counts the kinds in the catalogue, not what is owned. `Any` is no wildcard here, unlike in
// `GetCurUsedFoodSlotsForType`.
int GameManager::GetTotalFoodCountForType(FoodType type) {
  return static_cast<int>(std::count_if(foodReference.begin(), foodReference.end(),
                                        [type](const auto& entry) { return entry.second.foodType == type; }));
}

// Stricter than `AddToStackOrCreateFood`: the food is counted as needing slots of its own, without
// regard to the room left on owned stacks of the same kind.
bool GameManager::EnoughSpaceToAddFood(const Food& food) const {
  return GetCurUsedFoodSlotsForType(FoodType::Any) + GetNumFoodSlotsNeededFor(food) <= gameData.foodInventorySize;
}

// Fills owned stacks of the kind first, then opens new ones. If the maximum were 10, adding 25
// units to an owned stack of 7 would move 3 onto it and leave 22, for new stacks of 10, 10 and 2.
// With room for just one new stack, 12 would be returned.
int GameManager::AddToStackOrCreateFood(const Food& food, bool allowOvercap) {
  int left = std::max(food.stack, 0);
  const auto topUp = [&left](Food& owned) {
    const int moved = std::min(left, GorbTools::maxStackVal - owned.stack);
    owned.stack += moved;
    left -= moved;
  };
  for (const auto& [id, owned] : gameData.foodInventory) {
    if (owned->SKUcode == food.SKUcode) topUp(*owned);
  }
  while (left > 0 && (allowOvercap || gameData.foodInventory.Count() < gameData.foodInventorySize)) {
    // Starts empty so that `topUp` alone moves units and keeps `left` right.
    const auto fresh = std::make_shared<Food>(Guid::New(), food.SKUcode, 0);
    topUp(*fresh);
    gameData.foodInventory[fresh->UniqueID] = fresh;
  }
  return left;
}

bool GameManager::TryConsumeInventoryFood(Guid foodId, int count) {
  const FoodPtr food = gameData.foodInventory.Get(foodId);
  if (!food) {
    Log::Error("Food to consume not found in the food inventory. code to match: {}", foodId.ToString());
    return false;
  }
  if (count < 0 || count > food->stack) {
    Log::Error("Tried to sell more than the food stack in inventory. tried to consume a stack of: {}", count);
    return false;
  }
  // A stack that is used up leaves the inventory, so its slot is free again and its id is no
  // longer found.
  if (count == food->stack) {
    gameData.foodInventory.erase(foodId);
  } else {
    food->stack -= count;
  }
  SaveGameFile();
  return true;
}

void GameManager::AddCosmeticToInventory(CosmeticType type, SKU cosmetic) {
  if (!FindCosmetic(cosmetic)) return Log::Error("Tried to create a new cosmetic stack with an invalid SKU!");
  if (gameData.OwnsCosmetic(cosmetic)) return Log::Info("Player already has this cosmetic.");
  // Reached only for a cosmetic not yet owned, so an existing entry is not overwritten. It is
  // filed under `type` as given, which has to be the cosmetic's own kind.
  gameData.cosmeticInventory[type][cosmetic] = Cosmetic(cosmetic);
  Log::Info("Added cosmetic {} to the player inventory.", NameOf(cosmetic));
  SaveGameFile();
}

}  // namespace brinewick
