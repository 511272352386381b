/*
 * Moves loot from boats and traps into the player's stores, or turns it into gold. Claiming or
 * selling a boat's loot ends in UnloadBoat, which leaves aboard what finds no room and sets the
 * boat's state from that. The trap paths work on a Gorb that is already in the inventory, so they
 * change its state or sell it, and then empty the trap. Buying room is tried after the cheaper
 * checks, and the counters raised on the way feed the achievements.
 */
#include <utility>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"

namespace brinewick {
namespace {

void Count(int& counter, int more = 1) { counter = GorbTools::AddClamped(counter, more); }

void EmptyTrap(Trap& trap) {
  trap.gorbOnTrap = {};
  trap.systemState = SystemState::Empty;
}

BoatPtr FindBoatToClaim(const GameData& data, Guid id) {
  const BoatPtr boat = data.boatInventory.Get(id);
  return boat && boat->HasSomethingToClaim() ? boat : nullptr;
}

}  // namespace

// Returns true once nothing is left aboard. Gold, gems and the cosmetic leave the boat at once,
// while the Gorb and the food may stay for lack of room. Each exchange clears the amount as it is
// read, so a second call can't pay it again.
bool GameManager::UnloadBoat(Boat& boat, bool countsAsSpecial) {
  const Action action(*this);
  if (boat.goldAboard > 0) AddGold(std::exchange(boat.goldAboard, 0));
  if (boat.gemsAboard > 0) AddGems(std::exchange(boat.gemsAboard, 0));
  if (boat.lootedGorb && TryClaimLootedGorb(*boat.lootedGorb)) boat.lootedGorb = nullptr;
  if (const SKU cosmetic = std::exchange(boat.lootedCosmetic, SKU::None); cosmetic != SKU::None) {
    AddCosmeticToInventory(GorbTools::SKUToCosmeticType(cosmetic), cosmetic);
  }
  // The list is moved out first, so that leftovers can go back into it during the loop. Of a stack
  // of 8 with room for 5, 3 units return aboard.
  for (const FoodPtr& food : std::exchange(boat.foodAboard, {})) {
    const int left = AddToStackOrCreateFood(*food, false);
    if (left == 0) continue;
    food->stack = left;
    boat.foodAboard.push_back(food);
  }
  const bool isEmpty = !boat.lootedGorb && boat.foodAboard.empty();
  boat.systemState = isEmpty ? SystemState::ReadyToStart : SystemState::PendingLootClaim;
  // Counted when the last of the loot leaves, so a raid claimed in several goes adds one.
  if (isEmpty) Count(countsAsSpecial ? gameData.specialRaidsCompleted : gameData.raidsCompleted);
  SaveGameFile();
  return isEmpty;
}

bool GameManager::TryClaimAllFood(Guid boatId) {
  const BoatPtr boat = FindBoatToClaim(gameData, boatId);
  return boat && UnloadBoat(*boat, mapReference.at(boat->LastMapSelected).isSpecial);
}

// Stores a new Gorb under the record's id. When storage is full it changes nothing, and the boat
// keeps its record.
bool GameManager::TryClaimLootedGorb(const Gorb& record) {
  if (IsGorbStorageFull()) {
    Log::Warning("no more space!");
    return false;
  }
  const auto gorb = std::make_shared<Gorb>(record.UniqueID, record.SKUcode, record.itemName, record.gorbVariant,
                                           GorbState::OnStorage);
  gameData.gorbInventory[gorb->UniqueID] = gorb;
  gameData.AddGorbSighted(*gorb, false);
  Count(gameData.gorbsTrapped);
  SaveGameFile();
  return true;
}

bool GameManager::TrySellPendingLoot(Guid boatId) {
  const BoatPtr boat = FindBoatToClaim(gameData, boatId);
  if (!boat) return false;
  const Action action(*this);
  // Sold before the unloading, which then finds no food to place. A Gorb may still stay aboard,
  // although the result is true.
  for (const FoodPtr& food : std::exchange(boat->foodAboard, {})) AddGold(GorbTools::GetGoldToSellFoodStack(*food));
  UnloadBoat(*boat, false);
  return true;
}

bool GameManager::TryAddLootWithSlots(Guid boatId) {
  const BoatPtr boat = FindBoatToClaim(gameData, boatId);
  const Action action(*this);
  // The purchase comes last, so that storage isn't bought when no food is waiting.
  if (!boat || boat->foodAboard.empty() || !TryBuyMoreStorage(ItemType::Food, false)) return false;
  UnloadBoat(*boat, false);
  return true;
}

bool GameManager::TryDuplicateLoot(Guid boatId) {
  const BoatPtr boat = gameData.boatInventory.Get(boatId);
  // The flag refuses a second doubling: 30 gold becomes 60, and a repeat leaves it there. A Gorb
  // or cosmetic aboard isn't doubled.
  if (!boat || boat->duplicatedLoot) return false;
  for (const FoodPtr& food : boat->foodAboard) food->AddToStack(food->stack, false);
  Count(boat->goldAboard, boat->goldAboard);
  Count(boat->gemsAboard, boat->gemsAboard);
  boat->duplicatedLoot = true;
  SaveGameFile();
  return true;
}

// The trapped Gorb already has its place in the inventory, so this changes its state instead of
// adding it.
void GameManager::TakeTrappedGorb(Trap& trap, Gorb& gorb) {
  gorb.curGorbState = GorbState::OnStorage;
  EmptyTrap(trap);
  Count(gameData.gorbsTrapped);
  gameData.AddGorbSighted(gorb, false);
  SaveGameFile();
}

bool GameManager::TryClaimTrappedGorb(Guid trapId) {
  Trap& trap = *gameData.trapInventory.at(trapId);
  const GorbPtr gorb = gameData.gorbInventory.Get(trap.gorbOnTrap);
  if (!gorb) {
    Log::Error("Could not find gorb");
    return false;
  }
  if (!trap.HasSomethingToClaim()) return false;
  if (IsGorbStorageFull()) {
    Log::Warning("no more space!");
    trap.systemState = SystemState::PendingLootClaim;
    return false;
  }
  TakeTrappedGorb(trap, *gorb);
  return true;
}

bool GameManager::TrySellTrappedGorb(Trap& trap) {
  const Action action(*this);
  if (!trap.HasSomethingToClaim()) return false;
  if (!gameData.gorbInventory.contains(trap.gorbOnTrap)) {
    Log::Error("Gorb to remove not found.");
    return false;
  }
  // The id is passed by value, which matters because the sale empties this very trap.
  TrySellGorb(trap.gorbOnTrap);
  Count(gameData.gorbsTrapped);
  return true;
}

bool GameManager::AddGorbWithSlots(Trap& trap) {
  const Action action(*this);
  if (!trap.HasSomethingToClaim() || !TryBuyMoreStorage(ItemType::Gorb, false)) return false;
  TakeTrappedGorb(trap, *gameData.gorbInventory.at(trap.gorbOnTrap));
  // One slot bought for a full storage, then filled by this Gorb, leaves both figures equal: 10 of
  // 10 becomes 11 of 11.
  if (GetGorbCountOnStorage() != gameData.gorbInventorySize)
    Log::Error("Bought unnecesary gorb slot at no space warning.");
  return true;
}

bool GameManager::TrySellInventoryItem(ItemType type, const UniqueItem& item, int count) {
  if (type == ItemType::Food) return TrySellFood(item, count);
  return type == ItemType::Gorb && TrySellGorb(item.UniqueID);
}

bool GameManager::TrySellFood(const UniqueItem& item, int count) {
  if (count <= 0) return false;
  // Selling the last unit ends the stack that `item` may refer to.
  const Food sold(item.UniqueID, item.SKUcode, count);
  const Action action(*this);
  // The units are taken before the gold is paid, so a failure here pays nothing.
  if (!TryConsumeInventoryFood(sold.UniqueID, count)) {
    Log::Error("Food to sell not found in the food inventory. code to match: {}", NameOf(sold.SKUcode));
    return false;
  }
  AddGold(GorbTools::GetGoldToSellFoodStack(sold));
  // Adds units, not stacks: selling 4 from one stack adds 4.
  Count(gameData.foodStacksSold, count);
  return true;
}

bool GameManager::TrySellGorb(Guid gorbId) {
  const GorbPtr gorb = gameData.gorbInventory.Get(gorbId);
  if (!gorb) {
    Log::Error("Gorb to sell not found in the gorb inventory. ID to match: {}", gorbId.ToString());
    return false;
  }
  const Action action(*this);
  gameData.gorbInventory.erase(gorbId);
  // Boats and traps refer to a Gorb by id, so these loops keep them from pointing at one that is
  // gone.
  for (const auto& [id, boat] : gameData.boatInventory) std::erase(boat->gorbsAboard, gorbId);
  for (const auto& [id, trap] : gameData.trapInventory) {
    if (trap->gorbOnTrap == gorbId) EmptyTrap(*trap);
  }
  // The local pointer keeps the Gorb alive after its removal, so its kind can still be priced.
  AddGold(GorbTools::GetGoldToSellGorb(gorbReference.at(gorb->SKUcode)));
  Count(gameData.gorbsSold);
  return true;
}

}  // namespace brinewick
