/*
 * Tests a loaded village, and the promo, quest, achievement and daily reward records, with small
 * predicates that build on one another: amounts and codes first, then items, then slots, then
 * whole inventories. Boats and traps are given the whole GameData, because they refer to gorbs by
 * identity and those gorbs must be in the gorb inventory. The data is only read, never repaired,
 * and a failing test makes the whole result false.
 */
#include "core/soundness.h"

#include "core/catalogue.h"
#include "core/gorb_tools.h"

namespace brinewick {
namespace {

template <class Range, class Test>
bool AllOf(const Range& range, Test test) {
  // An empty range passes, so a village without boats, food or cosmetics is still sound.
  return std::all_of(std::begin(range), std::end(range), test);
}

constexpr int kAbsurdAmount = 10000;

// Zero passes and the upper bound does not: 9999 is an amount, 10000 is not.
bool IsAmount(int amount) { return amount >= 0 && amount < kAbsurdAmount; }

bool IsFood(SKU code) { return Catalogue::foodReference.contains(code); }

bool IsUnlockableWorld(SKU code) {
  const MapNodeObject* world = Catalogue::mapReference.Find(code);
  return world && !world->isSpecial;
}

// None passes for any type, since a wearer may have nothing on. Where a real cosmetic is needed,
// the code has to be looked up as well.
bool IsWornAs(CosmeticType type, SKU code) { return code == SKU::None || GorbTools::SKUToCosmeticType(code) == type; }

bool IsSoundFood(const Food* food) { return food && IsFood(food->SKUcode) && IsAmount(food->stack); }

bool IsSoundGorb(const Gorb* gorb) {
  if (!gorb || !Catalogue::gorbReference.contains(gorb->SKUcode)) return false;
  const auto* variants = Catalogue::gorbRaceVarants.Find(RaceOf(gorb->SKUcode));
  // The variant must be listed for the gorb's own race, not just for some race.
  return variants && variants->contains(gorb->gorbVariant) && IsAmount(gorb->curEnergyPoints) &&
         IsDefined(gorb->curGorbState) && IsWornAs(CosmeticType::Gorb_Head, gorb->headCosmetic) &&
         IsWornAs(CosmeticType::Gorb_Body, gorb->bodyCosmetic) &&
         IsWornAs(CosmeticType::Gorb_Legs, gorb->legsCosmetic) && IsWornAs(CosmeticType::Gorb_Misc, gorb->miscCosmetic);
}

bool IsSoundCosmetic(const Cosmetic* cosmetic) {
  return cosmetic && Catalogue::FindCosmetic(cosmetic->SKUcode) && IsWornAs(cosmetic->cosmeticType, cosmetic->SKUcode);
}

// A cast to the wrong type gives null, as does a null item, and the three checks refuse null. So
// the item's real type picks its check, and an item of no known type fails.
bool IsSoundItem(const GenericItem* item) {
  return IsSoundFood(dynamic_cast<const Food*>(item)) || IsSoundGorb(dynamic_cast<const Gorb*>(item)) ||
         IsSoundCosmetic(dynamic_cast<const Cosmetic*>(item));
}

bool IsSoundSlot(const SystemSlot& slot) { return IsDefined(slot.systemState) && slot.stampToComplete >= 0; }

// Outside these states the world of a boat and the gorb of a trap are not tested, so a leftover
// value there cannot fail a save.
bool IsUnderWayOrBack(const SystemSlot& slot) {
  return slot.systemState == SystemState::Started || slot.HasSomethingToClaim();
}

bool IsSoundBoat(const Boat& boat, const GameData& data) {
  // Gorbs aboard are identities and must be in the inventory, while food aboard and a looted gorb
  // are items held by the boat and are tested themselves.
  return IsSoundSlot(boat) && boat.seats <= GorbTools::defMaxSeats &&
         std::ssize(boat.gorbsAboard) <= GorbTools::defMaxSeats &&
         IsWornAs(CosmeticType::Boat_Body, boat.boatCosmetic) && IsWornAs(CosmeticType::Boat_Sail, boat.sailCosmetic) &&
         AllOf(boat.gorbsAboard, [&](Guid id) { return data.gorbInventory.contains(id); }) &&
         AllOf(boat.foodAboard, [](const FoodPtr& food) { return IsSoundFood(food.get()); }) &&
         (!boat.lootedGorb || IsSoundGorb(boat.lootedGorb.get())) &&
         (boat.lootedCosmetic == SKU::None || Catalogue::FindCosmetic(boat.lootedCosmetic)) &&
         (!IsUnderWayOrBack(boat) || Catalogue::mapReference.contains(boat.LastMapSelected));
}

bool IsSoundTrap(const Trap& trap, const GameData& data) {
  return IsSoundSlot(trap) && (!IsUnderWayOrBack(trap) || data.gorbInventory.contains(trap.gorbOnTrap));
}

template <class Item, class Check>
bool IsSoundInventory(const OrderedMap<Guid, std::shared_ptr<Item>>& inventory, Check isSound) {
  // The null test comes first because the others dereference the item. An item must lie under its
  // own UniqueID, or a lookup by key would give one that names another identity.
  return AllOf(inventory, [&](const auto& entry) {
    return entry.second && entry.second->UniqueID == entry.first && isSound(*entry.second);
  });
}

bool IsSoundWardrobe(const GameData& data) {
  return AllOf(data.cosmeticInventory, [](const auto& kind) {
    return AllOf(kind.second, [](const auto& entry) { return IsSoundCosmetic(&entry.second); });
  });
}

}  // namespace

bool IsSound(const GameData& data) {
  return data.gorbInventorySize < kAbsurdAmount && data.foodInventorySize < kAbsurdAmount &&
         data.boatInventorySize < kAbsurdAmount && AllOf(data.sightedFood, IsFood) &&
         AllOf(data.unlockedMaps, IsUnlockableWorld) && IsSoundWardrobe(data) &&
         IsSoundInventory(data.gorbInventory, [](const Gorb& gorb) { return IsSoundGorb(&gorb); }) &&
         IsSoundInventory(data.foodInventory, [](const Food& food) { return IsSoundFood(&food); }) &&
         IsSoundInventory(data.boatInventory, [&](const Boat& boat) { return IsSoundBoat(boat, data); }) &&
         IsSoundInventory(data.trapInventory, [&](const Trap& trap) { return IsSoundTrap(trap, data); });
}

// A promo must carry an item, unlike a daily reward, which may have none.
bool IsSound(const PromoItem& promo) { return IsSoundItem(promo.itemRef.get()) && promo.price >= 0; }

bool IsSound(const QuestItem& quest) { return IsFood(quest.requestItem) && IsAmount(quest.requestAmmount); }

bool IsSound(const AchievementItem& goal) {
  // The reward item is tested for food loot only; with other rewards it is ignored.
  return IsAmount(goal.rewardAmount) && (!GorbTools::IsFoodLoot(goal.rewardType) || IsFood(goal.rewardItem));
}

bool IsSound(const DailyRewardItem& reward) {
  return IsDefined(reward.dailyRewardType) && (!reward.itemRef || IsSoundItem(reward.itemRef.get()));
}

}  // namespace brinewick
