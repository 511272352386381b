/*
 * Rolls the day's quests, keeps them in the settings and pays for those redeemed. LoadQuests takes
 * back the stored list on the same day; on a new day, or with nothing stored, RerollQuests
 * replaces it with quests from GenerateQuest. A roll and a redemption both end in SaveQuestsBlob,
 * which stores the whole of curQuests again.
 */
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/serialization.h"
#include "core/stored_time.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

constexpr std::string_view kListKey = kStoredKeyOf<QuestItem>;
constexpr StoredDay kLastQuestDay("LastQuestDay");
constexpr StoredDay kLastAdRerollDay("LastDayRerollFromAd");
constexpr int kQuestCount = 5;
/// A quest asks for as much food as would sell for this, or just under.
constexpr int kStarsPerQuest = 20;

// The world is picked by arithmetic on its code, so maxMap must lie in the unbroken run that
// starts at World_0. A special world's code lies far beyond that run, and a draw below it could
// hit a number that names no world; hence the fallback to World_0.
QuestPtr GenerateQuest(SKU maxMap) {
  if (const MapNodeObject* highest = Catalogue::mapReference.Find(maxMap); !highest || highest->isSpecial) {
    Log::Error("tried to generate a quest from an invalid world map reference of value: {}", NameOf(maxMap));
    maxMap = SKU::World_0;
  }
  const auto first = static_cast<float>(SKU::World_0);
  // With World_4 unlocked there are 4 steps: a draw of 0.6 gives 300001 + 2.4, which rounds to
  // 300003, World_2.
  const float between = first + static_cast<float>(maxMap - SKU::World_0) * Host::Get().random.Value();
  const auto world = static_cast<SKU>(GorbTools::RoundToInt(between));
  const SKU food = GorbTools::GetRandFoodLoot(Catalogue::mapReference.at(world).lootType);
  // Whole division: food of rarity 3 gives 20 / 3 = 6 units, worth 18 stars.
  const int amount = kStarsPerQuest / Catalogue::foodReference.at(food).rarity;
  return std::make_shared<QuestItem>(QuestItem{ItemType::Food, food, amount, LootType::Gems, 1});
}

}  // namespace

void GameManager::LoadQuests() {
  canRerollQuestsWithAd = kLastAdRerollDay.IsBefore(kLastQuestDay);
  const bool isNewDay = kLastQuestDay.IsBeforeToday();
  if (isNewDay) kLastQuestDay.SetToToday();
  const std::string blob = Host::Get().settings.GetString(kListKey, "");
  if (isNewDay || blob.empty()) return RerollQuests(false);
  curQuests = BlobToObjectList<QuestItem>(blob);
  Log::Info("Loaded quests from disk.");
}

void GameManager::RerollQuests(bool onlyUnfinishedQuests) {
  // Without the flag every quest goes. With it the redeemed ones stay and count towards the five,
  // so two redeemed quests leave room for three new ones.
  std::erase_if(curQuests, [&](const QuestPtr& quest) { return !onlyUnfinishedQuests || !quest->redeemed; });
  Log::Info("will try to make 5 quests, cur number of quests: {}", curQuests.size());
  const int missing = kQuestCount - static_cast<int>(curQuests.size());
  for (int i = 0; i < missing; ++i) {
    Log::Info("Quest creation at loop {} from a total of {}", i, missing);
    curQuests.push_back(GenerateQuest(GetMaxUnlockedMap()));
  }
  SaveQuestsBlob();
  Log::Info("Rerolled quests, num of current quests: {}", curQuests.size());
}

void GameManager::SaveQuestsBlob() {
  Host::Get().settings.SetString(kListKey, ObjectListToBlob(curQuests));
  SaveSettings();
}

// One stack has to serve the whole request, so of stacks of 4 and 9 this gives the 9. An empty
// Guid means that there is no such food.
Guid GameManager::GetFoodForQuestProgression(SKU foodCode) const {
  const Food* largest = nullptr;
  for (const auto& [id, food] : gameData.foodInventory) {
    if (food->SKUcode == foodCode && (!largest || food->stack > largest->stack)) largest = food.get();
  }
  return largest ? largest->UniqueID : Guid();
}

bool GameManager::TryRedeemQuest(QuestItem& quest) {
  const Guid stack = GetFoodForQuestProgression(quest.requestItem);
  if (quest.redeemed || stack.IsEmpty()) return false;
  // Holds back the saves asked for below, so that they reach the disk as one commit.
  const Action action(*this);
  if (!TryConsumeInventoryFood(stack, quest.requestAmmount)) {
    Log::Error("Failed to consume an already validated quest request.");
    return false;
  }
  if (quest.rewardType == LootType::Gems) AddGems(quest.rewardAmmount);
  if (quest.rewardType == LootType::Gold) AddGold(quest.rewardAmmount);
  quest.redeemed = true;
  gameData.questsCompleted = GorbTools::AddClamped(gameData.questsCompleted, 1);
  SaveQuestsBlob();
  return true;
}

bool GameManager::TryRerollQuestsAfterAd() {
  kLastAdRerollDay.SetToToday();
  RerollQuests(true);
  return true;
}

void GameManager::DebugRollQuests() {
  kLastAdRerollDay.Clear();
  RerollQuests(false);
  canRerollQuestsWithAd = true;
}

}  // namespace brinewick
