/*
 * Defines the byte layout of the saved types, with the same functions for reading and writing.
 * Each `Transfer` passes its value to the archive, which fills it when reading; a struct passes
 * its fields on in a fixed order through `TransferAll`. No names or tags are stored, so the order
 * and the width of the fields are the format. Containers put their length first, and pointers a
 * flag for presence.
 */
#pragma once

#include "core/archive.h"
#include "core/game_data.h"
#include "core/records.h"

namespace brinewick {

// The stored layout of every saved type. Changing one calls for a new version in its seal.

template <class... Fields>
void TransferAll(Archive& archive, Fields&... fields) {
  (Transfer(archive, fields), ...);
}

// Copies the value's bytes as they lie in memory. The constraint keeps out types with padding,
// whose stray bytes would end up in the data, and floating-point types.
template <class Plain>
requires std::is_trivially_copyable_v<Plain> && std::has_unique_object_representations_v<Plain>
void Transfer(Archive& archive, Plain& value) { archive.Bytes(&value, sizeof value); }

inline void Transfer(Archive& archive, bool& flag) {
  // Goes through a byte because a `bool` may not hold an arbitrary bit pattern; a stored 2 is read
  // as true.
  std::uint8_t byte = flag;
  Transfer(archive, byte);
  flag = byte != 0;
}

inline void Transfer(Archive& archive, std::string& text) {
  // `Length` is given the present size and returns the one to use, so when reading, the text gets
  // its stored size before the bytes are copied into it.
  text.resize(archive.Length(text.size()));
  archive.Bytes(text.data(), text.size());
}

template <class T>
void Transfer(Archive& archive, std::vector<T>& list) {
  list.resize(archive.Length(list.size()));
  for (T& entry : list) Transfer(archive, entry);
}

template <class Key, class Value>
void Transfer(Archive& archive, OrderedMap<Key, Value>& table) {
  const std::size_t length = archive.Length(table.size());
  // Writing can walk the table, but reading has to have the key before there is an entry to fill,
  // hence the two branches.
  if (!archive.IsReading()) {
    for (auto& [key, value] : table) TransferAll(archive, key, value);
    return;
  }
  // Entries already in the table count towards `length`, so it must be empty before it is read
  // into.
  while (table.size() < length) {
    Key key{};
    Transfer(archive, key);
    // A repeated key would not make the table grow, and the loop would read on past the stored
    // entries.
    if (table.contains(key)) throw UnreadableData("A table has a key twice.");
    Transfer(archive, table[key]);
  }
}

/// Carries `pointer` if it points to a `T`, and tells whether it did.
template <class T, class Base>
bool TransferAs(Archive& archive, std::shared_ptr<Base>& pointer) {
  // A null pointer and one to another type both give false. When reading, the stored flag then
  // replaces this value.
  bool present = dynamic_cast<T*>(pointer.get()) != nullptr;
  Transfer(archive, present);
  if (!present) return false;
  // Each pointer gets an object of its own, so two that shared one when written come back as
  // separate copies.
  if (archive.IsReading()) pointer = std::make_shared<T>();
  Transfer(archive, static_cast<T&>(*pointer));
  return true;
}

template <class T>
void Transfer(Archive& archive, std::shared_ptr<T>& pointer) {
  TransferAs<T>(archive, pointer);
}

inline void Transfer(Archive& archive, Cosmetic& cosmetic) {
  TransferAll(archive, cosmetic.SKUcode, cosmetic.cosmeticType);
}

// Derived types cast themselves to their base to reach this overload. The base fields thus come
// first, and the function does not call itself.
inline void Transfer(Archive& archive, UniqueItem& item) {
  TransferAll(archive, item.SKUcode, item.UniqueID, item.itemName);
}

inline void Transfer(Archive& archive, Food& food) { TransferAll(archive, static_cast<UniqueItem&>(food), food.stack); }

inline void Transfer(Archive& archive, Gorb& gorb) {
  TransferAll(archive, static_cast<UniqueItem&>(gorb), gorb.gorbVariant, gorb.curEnergyPoints, gorb.headCosmetic,
              gorb.bodyCosmetic, gorb.legsCosmetic, gorb.miscCosmetic, gorb.curGorbState);
}

inline void Transfer(Archive& archive, SystemSlot& slot) {
  TransferAll(archive, static_cast<UniqueItem&>(slot), slot.systemState, slot.stampToComplete,
              slot.remainingSecsToOfferAd);
}

inline void Transfer(Archive& archive, Boat& boat) {
  TransferAll(archive, static_cast<SystemSlot&>(boat), boat.boatCosmetic, boat.sailCosmetic, boat.seats,
              boat.gorbsAboard, boat.foodAboard, boat.goldAboard, boat.gemsAboard, boat.lootedGorb, boat.lootedCosmetic,
              boat.LastMapSelected, boat.duplicatedLoot);
}

inline void Transfer(Archive& archive, Trap& trap) {
  TransferAll(archive, static_cast<SystemSlot&>(trap), trap.gorbOnTrap);
}

inline void Transfer(Archive& archive, ItemPtr& item) {
  // Each attempt writes its own flag, so the flags name the type: 1 for food, 0 1 for a Gorb, 0 0
  // 1 for a cosmetic and 0 0 0 for none. The order of the attempts is therefore part of the
  // format.
  if (!TransferAs<Food>(archive, item) && !TransferAs<Gorb>(archive, item)) TransferAs<Cosmetic>(archive, item);
}

// A member of `GameData` that is not listed here is not stored and keeps its default after
// loading. Splitting the list over several calls has no effect on the bytes.
inline void Transfer(Archive& archive, GameData& data) {
  TransferAll(archive, data.gold, data.gems, data.gorbInventorySize, data.boatInventorySize, data.foodInventorySize);
  TransferAll(archive, data.sightedGorbs, data.sightedFood, data.unlockedMaps, data.sightedVillageSecrets);
  TransferAll(archive, data.gorbInventory, data.boatInventory, data.trapInventory, data.foodInventory,
              data.cosmeticInventory);
  TransferAll(archive, data.gorbsTrapped, data.cheeseRollPlayCount, data.drinkingContestPlayCount, data.raidsCompleted,
              data.questsCompleted, data.adsCompleted, data.specialRaidsCompleted, data.villageSecretsRedeemedCount,
              data.gorbsSold, data.foodStacksSold, data.highestStackLooted, data.raidedWithFullBoat,
              data.drinkingContestHighScore, data.RollingRaceHighScore);
}

inline void Transfer(Archive& archive, PromoItem& promo) {
  TransferAll(archive, promo.itemRef, promo.paidWithGems, promo.price);
}

inline void Transfer(Archive& archive, DailyRewardItem& reward) {
  TransferAll(archive, reward.itemRef, reward.dailyRewardType, reward.isPremium, reward.ammount, reward.isClaimed);
}

inline void Transfer(Archive& archive, QuestItem& quest) {
  TransferAll(archive, quest.requestType, quest.requestItem, quest.requestAmmount, quest.rewardType,
              quest.rewardAmmount, quest.redeemed);
}

inline void Transfer(Archive& archive, AchievementItem& goal) {
  TransferAll(archive, goal.achievementType, goal.requestAmount, goal.rewardType, goal.rewardAmount, goal.rewardItem,
              goal.gorbRace, goal.foodType, goal.curProgress, goal.redeemed);
}

}  // namespace brinewick
