/*
 * Measures the player's progress towards a table of goals, pays the rewards and keeps the list as
 * one blob in the settings. Progress flows one way: UpdateAchievementsProgression copies figures
 * from gameData into curProgress, and an unforced redemption reads just that stored figure, so a
 * goal reached since the last update can't be claimed until another one runs. An empty list is
 * what triggers a new table. Payment comes before marking and saving, so the stored list already
 * shows the goal as redeemed.
 */
#include <algorithm>
#include <set>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/serialization.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

using enum AchievementType;

constexpr std::string_view kListKey = kStoredKeyOf<AchievementItem>;

/// The first two pay for the tutorial's trap: its gold, and food enough for its recipe.
std::vector<AchievementItem> AchievementTable(const std::vector<QuestPtr>& quests) {
  const GorbObject& firstKind = Catalogue::gorbReference.at(SKU::Gorb_0);
  // At least 1, because the next line divides by it.
  const int baitEnergy = std::max(1, Catalogue::foodReference.at(SKU::Trash_7).energyValue);
  // Rounds up so that the bait covers the whole recipe: a need of 10 at 4 energy a unit gives (10
  // + 3) / 4 = 3 units, where plain division would give 2.
  const int bait = (firstKind.recipe.Get(FoodType::Trash) + baitEnergy - 1) / baitEnergy;
  // Read once, when the table is built, so the reward keeps this food even after another quest
  // comes to the front.
  const SKU questFood = quests.empty() ? SKU::Trash_8 : quests.front()->requestItem;
  const int questUnits = quests.empty() ? 5 : quests.front()->rewardAmmount;
  return {
      {RaidsCompleted, 1, LootType::Gold, firstKind.trapCost},
      {RaidsCompleted, 2, LootType::Trash, bait, SKU::Trash_7},
      {TrapGorbs, 1, LootType::Gems, 30},
      {RaidsCompleted, 5, LootType::HeadCosmetic, 1, SKU::Cosmetic_Head_0},
      {RaidsCompleted, 10, LootType::Trash, questUnits, questFood},
      {QuestsCompleted, 1, LootType::Gems, 1},
      {RaidsCompleted, 20, LootType::Gold, 50},
      {RaidsCompleted, 40, LootType::Gold, 100},
      {RaidsCompleted, 100, LootType::Gold, 500},
      {RaidsCompleted, 200, LootType::Gold, 1000},
      {RaidsCompleted, 500, LootType::Gold, 2000},
      {FullBoatRaid, 1, LootType::Gems, 2},
      {TrapGorbs, 5, LootType::Gems, 2},
      {TrapGorbs, 15, LootType::Gems, 5},
      {TrapGorbs, 30, LootType::Gems, 10},
      {TrapGorbs, 90, LootType::Gems, 20},
      {TrapGorbs, 300, LootType::SailCosmetic, 1, SKU::Cosmetic_Sail_15},
      {GorbVariantSightCount, 15, LootType::Gems, 2, {}, GorbRace::Any},
      {GorbVariantSightCount, 30, LootType::Gems, 5, {}, GorbRace::Any},
      {GorbVariantSightCount, 60, LootType::Gems, 15, {}, GorbRace::Any},
      {QuestsCompleted, 10, LootType::Gems, 2},
      {QuestsCompleted, 35, LootType::Gems, 5},
      {QuestsCompleted, 70, LootType::Gems, 15},
      {QuestsCompleted, 200, LootType::Gems, 25},
      {DrinkingContestPlayCount, 300, LootType::SailCosmetic, 1, SKU::Cosmetic_Sail_14},
  };
}

int SeatsOwned(const GameData& data) {
  int seats = 0;
  for (const auto& [id, boat] : data.boatInventory) seats += boat->seats;
  return seats;
}

// Adds up the coats seen of one race, or of every race for Any and All. It gives 0 when nothing
// matches.
int VariantsSighted(const GameData& data, GorbRace wanted) {
  std::size_t count = 0;
  for (const auto& [race, variants] : data.sightedGorbs) {
    if (wanted == GorbRace::Any || wanted == GorbRace::All || wanted == race) count += variants.size();
  }
  return static_cast<int>(count);
}

int FoodsSighted(const GameData& data, FoodType type) {
  return static_cast<int>(std::count_if(data.sightedFood.begin(), data.sightedFood.end(), [type](SKU code) {
    return Catalogue::foodReference.at(code).foodType == type;
  }));
}

int KindsOwned(const GameData& data) {
  // The set folds repeats together: five Gorbs of two kinds count as 2.
  std::set<SKU> kinds;
  for (const auto& [id, gorb] : data.gorbInventory) kinds.insert(gorb->SKUcode);
  return static_cast<int>(kinds.size());
}

int LargestStack(const GameData& data) {
  int largest = 0;
  for (const auto& [id, food] : data.foodInventory) largest = std::max(largest, food->stack);
  return largest;
}

// Gives the raw figure, which may lie beyond the requested amount; the caller caps it. Some
// figures are running counters, while others, like gold or the largest stack, describe the present
// and can fall again.
int ProgressOf(const AchievementItem& item, const GameData& data) {
  switch (item.achievementType) {
    case TrapGorbs: return data.gorbsTrapped;
    case BuyBoats: return data.boatInventorySize;
    case BuySeats: return SeatsOwned(data);
    case GorbRaceSightCount: return data.sightedGorbs.Count();
    case GorbVariantSightCount: return VariantsSighted(data, item.gorbRace);
    case FoodTypeSightCount: return FoodsSighted(data, item.foodType);
    case WorldsUnlockedCount: return static_cast<int>(data.unlockedMaps.size());
    case CheeseRollRacePlayCount: return data.cheeseRollPlayCount;
    case DrinkingContestPlayCount: return data.drinkingContestPlayCount;
    case RaidsCompleted: return data.raidsCompleted;
    case QuestsCompleted: return data.questsCompleted;
    case FullBoatRaid: return data.raidedWithFullBoat ? 1 : 0;
    case GorbVariantsOnVillage: return KindsOwned(data);
    case LootSingleStackCount: return data.highestStackLooted;
    case AdViewCount: return data.adsCompleted;
    case SpecialEventsCompletedCount: return data.specialRaidsCompleted;
    case OwnSingleFoodStackCount: return LargestStack(data);
    case VillageSecretsFound: return static_cast<int>(data.sightedVillageSecrets.size());
    case SellGorb: return data.gorbsSold;
    case SellFoodStacks: return data.foodStacksSold;
    case OwnGoldAmmount: return data.gold;
    // A type with no case above keeps the progress it already has.
    default: return item.curProgress;
  }
}

}  // namespace

void GameManager::GetAchievementProgression() {
  achievementList.clear();
  // With nothing stored the list stays empty, and the update below then generates it.
  if (const std::string blob = Host::Get().settings.GetString(kListKey, ""); !blob.empty()) {
    achievementList = BlobToObjectList<AchievementItem>(blob);
    Log::Info("Loaded achievements from disk.");
  }
  UpdateAchievementsProgression(All);
}

// Appends without clearing, so it relies on its caller to have found the list empty.
void GameManager::GenerateAchievementList() {
  Log::Info("generating a new achievement table");
  for (const AchievementItem& item : AchievementTable(curQuests))
    achievementList.push_back(std::make_shared<AchievementItem>(item));
}

void GameManager::UpdateAchievementsProgression(AchievementType forType) {
  if (achievementList.empty()) GenerateAchievementList();
  for (const AchievementPtr& item : achievementList) {
    if (forType != All && forType != item->achievementType) continue;
    // A redeemed goal is held at its full amount, since the figure behind it may drop later. An
    // open one is capped: 7 raids store 5 against a goal of 5, and 7 against a goal of 10.
    item->curProgress =
        item->redeemed ? item->requestAmount : std::min(ProgressOf(*item, gameData), item->requestAmount);
  }
}

// Pays nothing and gives false for a null item, a goal already redeemed or one not yet reached.
// forceRedeem lifts the last two refusals, so a forced call pays again each time.
bool GameManager::TryRedeemAchievement(const AchievementPtr& item, bool forceRedeem) {
  if (!item) return false;
  Log::Info("Will try to redeem achievement");
  if (!forceRedeem && (item->redeemed || item->curProgress < item->requestAmount)) return false;
  const Action action(*this);
  PayAchievement(*item);
  Log::Info("Claimed achievement type {} with request value {}", NameOf(item->achievementType), item->requestAmount);
  // Set ahead of the save, which writes the flag out with the rest of the list.
  item->redeemed = true;
  SaveAchievementProgression();
  SaveGameFile();
  return true;
}

// Picks the payment by reward type; a type that fits no branch pays nothing. Cosmetics go by their
// code alone, and their amount isn't used.
void GameManager::PayAchievement(const AchievementItem& item) {
  const LootType type = item.rewardType;
  if (GorbTools::IsFoodLoot(type)) {
    // An earned reward may fill the larder beyond its size, rather than be lost.
    if (AddToStackOrCreateFood(Food({}, item.rewardItem, item.rewardAmount), true) > 0) {
      // The call gives the number of units that found no place, so a result above 0 means part of
      // the reward wasn't stored.
      Log::Error("Failed to add all food stacks for claimed achievement");
    } else {
      gameData.AddToFoodSighted(item.rewardItem);
    }
  } else if (type == LootType::Gold) {
    AddGold(item.rewardAmount);
  } else if (type == LootType::Gems) {
    AddGems(item.rewardAmount);
  } else if (type == LootType::Cosmetic || GorbTools::IsWearableLoot(type)) {
    AddCosmeticToInventory(GorbTools::SKUToCosmeticType(item.rewardItem), item.rewardItem);
  }
}

void GameManager::SaveAchievementProgression() {
  Log::Info("Saving achievements to disk");
  const std::string blob = ObjectListToBlob(achievementList);
  if (blob.empty()) Log::Error("achievment blob is null or empty!");
  // An empty blob is written all the same, and the next load takes it for no list and generates a
  // new table.
  Host::Get().settings.SetString(kListKey, blob);
  SaveSettings();
}

// The stored blob has to go first, since the reload would otherwise bring the old progress back.
void GameManager::ResetAchievementProgression() {
  Host::Get().settings.DeleteKey(kListKey);
  SaveSettings();
  GetAchievementProgression();
}

// Reopens the goals for the first two raids and the first trapped Gorb. Just the flags in memory
// change: nothing is saved here, and curProgress stays as it was until the next update.
void GameManager::ClearTutorialAchievements() {
  for (const AchievementPtr& item : achievementList) {
    const bool isFirstRaids = item->achievementType == RaidsCompleted && item->requestAmount <= 2;
    const bool isFirstTrap = item->achievementType == TrapGorbs && item->requestAmount <= 1;
    if (isFirstRaids || isFirstTrap) item->redeemed = false;
  }
}

}  // namespace brinewick
