/*
 * Turns a game into one JSON object, choosing an overload of Dump::Of by the type of each value.
 * DumpState enters with the manager, whose overload dumps the game data and adds its own lists to
 * the same object. Containers and pointers call Of again on what they hold, until plain values are
 * reached. Most keys are made from the members' names by a macro, so renaming a member also
 * renames its key in the output.
 */
#include "playtest/state/state_dump.h"

#include <nlohmann/json.hpp>

#include "core/game_manager.h"

namespace brinewick {
namespace {

using nlohmann::json;

/// Turns whatever the state is made of into JSON.
struct Dump {
  // Takes every type that has no overload of its own: named enums become their names, and the rest
  // is left to the JSON library's conversion. A class derived from one of the types below also
  // lands here, since an exact template match beats a conversion to the base. As members of one
  // struct, the overloads can call those declared further down.
  template <class Plain>
  static json Of(const Plain& value) {
    if constexpr (NamedEnum<Plain>) {
      return NameOf(value);
    } else {
      return value;
    }
  }

  // What is pointed to is written out in full in place, and a null pointer becomes a JSON null.
  template <class T>
  static json Of(const std::shared_ptr<T>& pointer) {
    return pointer ? Of(*pointer) : json();
  }

  template <class T>
  static json Of(const std::vector<T>& list) {
    // Starts as an array because a default json is null, and an empty list should show as [].
    json entries = json::array();
    for (const T& entry : list) entries.push_back(Of(entry));
    return entries;
  }

  // Keeps the map's order but leaves out its keys; only the items are written.
  template <class Key, class Item>
  static json Of(const OrderedMap<Key, Item>& inventory) {
    json entries = json::array();
    for (const auto& [key, item] : inventory) entries.push_back(Of(item));
    return entries;
  }

  // A default Guid, which stands for no item, is written as null instead of as its digits.
  static json Of(const Guid& id) { return id == Guid() ? json() : json(id.ToString()); }

  // Overloads are chosen by the static type, so the real kind has to be found at run time first.
  // The last cast is to a reference and throws std::bad_cast for an item of any other kind.
  static json Of(const GenericItem& item) {
    if (const auto* food = dynamic_cast<const Food*>(&item)) return Of(*food);
    if (const auto* gorb = dynamic_cast<const Gorb*>(&item)) return Of(*gorb);
    return Of(dynamic_cast<const Cosmetic&>(item));
  }

// Makes a pair of key and value, such as {"stack", Of(it.stack)}. The parameter must be called it
// in every overload that uses this. The JSON library reads a braced list made up of such pairs as
// an object.
#define FIELD(name) \
  { #name, Of(it.name) }
// The fields that boats and traps have in common, so that both show them under the same keys.
#define SLOT_FIELDS \
  FIELD(UniqueID), FIELD(systemType), FIELD(systemState), FIELD(stampToComplete), FIELD(remainingSecsToOfferAd)

  static json Of(const Cosmetic& it) { return {FIELD(SKUcode), FIELD(cosmeticType)}; }

  static json Of(const Food& it) { return {FIELD(UniqueID), FIELD(SKUcode), FIELD(stack)}; }

  static json Of(const Gorb& it) {
    return {FIELD(UniqueID),     FIELD(SKUcode),      FIELD(itemName),     FIELD(gorbVariant),  FIELD(curEnergyPoints),
            FIELD(headCosmetic), FIELD(bodyCosmetic), FIELD(legsCosmetic), FIELD(miscCosmetic), FIELD(curGorbState)};
  }

  static json Of(const Boat& it) {
    return {SLOT_FIELDS,           FIELD(itemName),        FIELD(boatCosmetic),  FIELD(sailCosmetic), FIELD(seats),
            FIELD(gorbsAboard),    FIELD(foodAboard),      FIELD(goldAboard),    FIELD(gemsAboard),   FIELD(lootedGorb),
            FIELD(lootedCosmetic), FIELD(LastMapSelected), FIELD(duplicatedLoot)};
  }

  // Gives six keys: the five shared ones and gorbOnTrap.
  static json Of(const Trap& it) { return {SLOT_FIELDS, FIELD(gorbOnTrap)}; }

  static json Of(const PromoItem& it) { return {FIELD(itemRef), FIELD(paidWithGems), FIELD(price)}; }

  static json Of(const DailyRewardItem& it) {
    return {FIELD(itemRef), FIELD(dailyRewardType), FIELD(isPremium), FIELD(ammount), FIELD(isClaimed)};
  }

  static json Of(const QuestItem& it) {
    return {FIELD(requestType), FIELD(requestItem),   FIELD(requestAmmount),
            FIELD(rewardType),  FIELD(rewardAmmount), FIELD(redeemed)};
  }

  static json Of(const AchievementItem& it) {
    return {FIELD(achievementType), FIELD(requestAmount), FIELD(rewardType),  FIELD(rewardAmount), FIELD(rewardItem),
            FIELD(gorbRace),        FIELD(foodType),      FIELD(curProgress), FIELD(redeemed)};
  }

  static json Of(const GameData& it) {
    json state = {FIELD(gold),
                  FIELD(gems),
                  FIELD(gorbInventorySize),
                  FIELD(boatInventorySize),
                  FIELD(foodInventorySize),
                  FIELD(sightedFood),
                  FIELD(unlockedMaps),
                  FIELD(sightedVillageSecrets),
                  FIELD(gorbInventory),
                  FIELD(boatInventory),
                  FIELD(trapInventory),
                  FIELD(foodInventory),
                  FIELD(gorbsTrapped),
                  FIELD(cheeseRollPlayCount),
                  FIELD(drinkingContestPlayCount),
                  FIELD(raidsCompleted),
                  FIELD(questsCompleted),
                  FIELD(adsCompleted),
                  FIELD(specialRaidsCompleted),
                  FIELD(villageSecretsRedeemedCount),
                  FIELD(gorbsSold),
                  FIELD(foodStacksSold),
                  FIELD(highestStackLooted),
                  FIELD(raidedWithFullBoat),
                  FIELD(drinkingContestHighScore),
                  FIELD(RollingRaceHighScore)};
    // Set to an empty object first, so that a game without sighted Gorbs shows {} and not null.
    // JSON keys are strings, so each race goes in by its name.
    json& sighted = state["sightedGorbs"] = json::object();
    for (const auto& [race, variants] : it.sightedGorbs) sighted[std::string(NameOf(race))] = Of(variants);
    // The two levels of the map are flattened into one array. The type is not lost, as each
    // cosmetic writes its own cosmeticType.
    json& wardrobe = state["cosmeticInventory"] = json::array();
    for (const auto& [type, cosmetics] : it.cosmeticInventory) {
      for (const auto& [code, cosmetic] : cosmetics) wardrobe.push_back(Of(cosmetic));
    }
    return state;
  }

  static json Of(const GameManager& it) {
    json state = Of(it.gameData);
    // Adds these keys beside those of the game data, on the same level. A key with the same name
    // would be overwritten.
    state.update({FIELD(MarketPromoList), FIELD(curQuests), FIELD(curDailyRewardsRolled), FIELD(curDailyRewardWeek),
                  FIELD(achievementList), FIELD(RolledSpecialMaps)});
    return state;
  }

#undef SLOT_FIELDS
#undef FIELD
};

}  // namespace

nlohmann::json DumpState(const GameManager& game) { return Dump::Of(game); }

}  // namespace brinewick
