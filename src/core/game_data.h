/*
 * Holds the player's progress in one plain struct: currencies, storage sizes, sightings,
 * inventories by id, and lifetime counters. Its few methods deal with sightings, unlocks and
 * ownership; the other members are read and changed directly by the game's rules. A member is
 * saved only if its `Transfer` function lists it.
 */
#pragma once

#include <vector>

#include "core/balance.h"
#include "core/items.h"

namespace brinewick {

/// The whole saved state of the player.
struct GameData {
  void AddToFoodSighted(SKU food);
  void AddGorbSighted(const Gorb& gorb, bool triggerSaveGame);

  bool IsFoodSighted(SKU food) const;
  bool IsMapUnlocked(SKU world) const;
  bool OwnsCosmetic(SKU cosmetic) const;

  int gold = 0;
  int gems = 0;
  int gorbInventorySize = GorbTools::defInventorySize;
  int boatInventorySize = 1;
  int foodInventorySize = GorbTools::defInventorySize;

  OrderedMap<GorbRace, std::vector<GorbVariant>> sightedGorbs;
  std::vector<SKU> sightedFood;
  std::vector<SKU> unlockedMaps{SKU::World_0};
  std::vector<SKU> sightedVillageSecrets;

  // Shared pointers let others refer to the same Gorb, as a daily reward does with the one it
  // brought.
  OrderedMap<Guid, GorbPtr> gorbInventory;
  OrderedMap<Guid, BoatPtr> boatInventory;
  OrderedMap<Guid, TrapPtr> trapInventory;
  OrderedMap<Guid, FoodPtr> foodInventory;
  // Grouped by type and then by code, so a cosmetic is held at most once within its type.
  OrderedMap<CosmeticType, OrderedMap<SKU, Cosmetic>> cosmeticInventory;

  int gorbsTrapped = 0;
  int cheeseRollPlayCount = 0;
  int drinkingContestPlayCount = 0;
  int raidsCompleted = 0;
  int questsCompleted = 0;
  int adsCompleted = 0;
  int specialRaidsCompleted = 0;
  int villageSecretsRedeemedCount = 0;
  int gorbsSold = 0;
  /// Counts units, not stacks.
  int foodStacksSold = 0;
  int highestStackLooted = 0;
  bool raidedWithFullBoat = false;
  int drinkingContestHighScore = 0;
  int RollingRaceHighScore = 0;
};

}  // namespace brinewick
