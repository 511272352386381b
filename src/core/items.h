#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue_objects.h"
#include "engine/guid.h"

namespace brinewick {

/// Something the player can own. It names its catalogue entry by `SKUcode`, and is the same thing as another of that
/// code; items with an identity of their own compare by it instead.
struct GenericItem : BaseObject {
  virtual ~GenericItem() = default;
  bool operator==(const GenericItem& other) const { return SKUcode == other.SKUcode; }
};

/// An owned cosmetic. One of each is enough to dress the whole village.
struct Cosmetic : GenericItem {
  Cosmetic() = default;
  explicit Cosmetic(SKU cosRef);

  CosmeticType cosmeticType = CosmeticType::None;
};

/// An item with an identity of its own, by which it compares.
struct UniqueItem : GenericItem {
  bool operator==(const UniqueItem& other) const { return UniqueID == other.UniqueID; }
  void SetNewItemName(std::string newName) { itemName = std::move(newName); }

  Guid UniqueID;
  std::string itemName;
};

/// A stack of one food.
struct Food : UniqueItem {
  Food() = default;
  Food(Guid id, SKU foodRef, int units);

  /// Returns the new size, which is never negative.
  int AddToStack(int toAdd, bool forceStackLimit);
  void OverrideSKU(SKU sku) { SKUcode = sku; }

  int stack = 0;
};

/// One of the village's creatures.
struct Gorb : UniqueItem {
  Gorb() = default;
  /// Without a name it is given a random one.
  Gorb(Guid id, SKU gorbRef, std::string name, GorbVariant variant, GorbState state);

  /// The most energy its kind can hold.
  int MaxEnergy() const;
  /// Keeps the energy between nothing and `MaxEnergy`.
  void AddEnergyPts(int pts);
  void ResetEnergypts() { curEnergyPoints = 0; }
  void SetNewVariant(SKU raceRef, GorbVariant variant);
  /// Copies everything but identity and state.
  void CopyGorbData(const Gorb& toCopy);

  GorbVariant gorbVariant = GorbVariant::A;
  int curEnergyPoints = 0;
  SKU headCosmetic = SKU::None;
  SKU bodyCosmetic = SKU::None;
  SKU legsCosmetic = SKU::None;
  SKU miscCosmetic = SKU::None;
  GorbState curGorbState = GorbState::OnStorage;
};

using FoodPtr = std::shared_ptr<Food>;
using GorbPtr = std::shared_ptr<Gorb>;

/// A boat or a trap: something that runs for a time and then has something to claim.
struct SystemSlot : UniqueItem {
  void Start(std::int64_t now, int seconds);
  void Complete();
  bool HasSomethingToClaim() const {
    return systemState == SystemState::Completed || systemState == SystemState::PendingLootClaim;
  }

  SystemType systemType = SystemType::None;
  SystemState systemState = SystemState::Empty;
  /// In seconds since 1970, UTC; the largest value once completed.
  std::int64_t stampToComplete = 0;
  /// With no more than this left, the sorcerer asks for a watched ad instead of gems.
  std::int64_t remainingSecsToOfferAd = 0;
};

/// A boat, with its crew and the loot of its latest raid.
struct Boat : SystemSlot {
  Boat() { systemType = SystemType::Boat; }
  /// Without a name it is given a random one.
  Boat(Guid id, std::string name);

  /// Copies what shows: name, hull, sail and seats.
  void CopyBoatData(const Boat& toCopy);

  SKU boatCosmetic = SKU::None;
  SKU sailCosmetic = SKU::None;
  int seats = 1;
  std::vector<Guid> gorbsAboard;
  std::vector<FoodPtr> foodAboard;
  int goldAboard = 0;
  int gemsAboard = 0;
  GorbPtr lootedGorb;
  SKU lootedCosmetic = SKU::None;
  SKU LastMapSelected{};
  bool duplicatedLoot = false;
};

/// A trap. Its Gorb is in the inventory from the moment the trap is set.
struct Trap : SystemSlot {
  Trap() { systemType = SystemType::Trap; }
  explicit Trap(Guid id) : Trap() { UniqueID = id; }

  Guid gorbOnTrap;
};

using BoatPtr = std::shared_ptr<Boat>;
using TrapPtr = std::shared_ptr<Trap>;
using ItemPtr = std::shared_ptr<GenericItem>;

/// The food given to a trapper, by family. Each record names an owned stack and how much to take from it.
using RecipeSelection = OrderedMap<FoodType, std::vector<Food>>;
/// The food for one meal: a record naming an owned stack, and the units to take from it.
using FeedSelection = OrderedMap<Food, int>;
using CosmeticSelection = OrderedMap<CosmeticType, SKU>;

}  // namespace brinewick
