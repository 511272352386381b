/*
 * Rolls, pays and stores the daily rewards, which come in rounds of six ordinary days and a chest.
 * Loading restores the round and rolls a reward if one is due; claiming makes the same check, pays
 * the last reward in the list, then marks it and the day as claimed. The list, the week number and
 * the two stored days together decide what comes next, so they have to change in step.
 */
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/lists.h"
#include "core/serialization.h"
#include "core/stored_time.h"
#include "engine/log.h"

namespace brinewick {
namespace {

using Type = DailyRewardType;

constexpr std::string_view kListKey = kStoredKeyOf<DailyRewardItem>;
constexpr std::string_view kWeekKey = "curDailyRewardWeek";
constexpr StoredDay kLastRollDay("lastDailyGeneratedDay");
constexpr StoredDay kLastClaimDay("lastDailyRedeemedDay");
constexpr std::size_t kDaysBeforeTheChest = 6;
constexpr int kGemsInsteadOfAGorb = 8;
constexpr float kPremiumFactor = 1.5f;

// `GoldPlus` is 101, so its tier is 1, and `FoodPlusPlus` is 200, so its tier is 2.
int TierOf(Type type) { return static_cast<int>(type) / 100; }

// The limits are cumulative: 0.6 for a Gorb, the next 0.3 for a slot, the rest for a cosmetic. A
// draw of 0.75 gives `StorageSlot` in week 1 and `GorbSlot` from week 2 on.
Type RollChest(int week) {
  const float draw = Host::Get().random.Value();
  if (draw < 0.6f) return Type::Gorb;
  if (draw < 0.9f) return week < 2 ? Type::StorageSlot : Type::GorbSlot;
  return Type::Cosmetic;
}

/// One of the week's rewards that has not come yet, from the lowest tier that has any left.
Type RollDay(int week, const std::vector<DailyRewardPtr>& rolled) {
  const Type best = week == 1 ? Type::FoodPlusPlus : week == 2 ? Type::GoldPlusPlus : Type::GemPlus;
  std::vector<Type> available = {Type::Food, Type::Gold, Type::Gem, Type::FoodPlus, Type::GoldPlus, best};
  // Each earlier reward takes at most one entry away. The caller comes here with fewer than six
  // rolled, so at least one entry is left and `front` below is valid.
  for (const DailyRewardPtr& reward : rolled) EraseFirst(available, reward->dailyRewardType);
  Log::Info("Avialable rewards num: {}, daily rewards already rolled: {}", available.size(), rolled.size());
  // The list is written in rising tier order, so its front has the lowest tier left. With Food and
  // Gold already rolled, that is tier 0 and only Gem stays; FoodPlus can come only once all three
  // are gone.
  std::erase_if(available, [lowest = TierOf(available.front())](Type type) { return TierOf(type) > lowest; });
  return PickAny(available);
}

}  // namespace

void GameManager::LoadDailyRewards() {
  curDailyRewardWeek = Host::Get().settings.GetInt(kWeekKey, 1);
  if (const std::string blob = Host::Get().settings.GetString(kListKey, ""); !blob.empty()) {
    curDailyRewardsRolled = BlobToObjectList<DailyRewardItem>(blob);
  }
  Log::Info("Cur day: {}, last daily generated: {}, last daily redeemed: {}", CurDayOfYear(), kLastRollDay.DayOfYear(),
            kLastClaimDay.DayOfYear());
  RollDailyRewardIfDue();
}

bool GameManager::IsCurDailyRedeemed() const { return !kLastClaimDay.IsBeforeToday(); }

void GameManager::RollDailyRewardIfDue() {
  // An unclaimed reward stays on offer however many days pass. Only once it is claimed and a new
  // day has begun does the next one follow.
  if (curDailyRewardsRolled.empty() || (curDailyRewardsRolled.back()->isClaimed && !IsCurDailyRedeemed()))
    AddNewDailyReward();
}

void GameManager::AddNewDailyReward() {
  // More than six means that the chest has come too, so the round is over. The list must be
  // emptied before the size is looked at below, or the new week would not start with an ordinary
  // day.
  if (curDailyRewardsRolled.size() > kDaysBeforeTheChest) {
    curDailyRewardsRolled.clear();
    curDailyRewardWeek = GorbTools::AddClamped(curDailyRewardWeek, 1);
    Host::Get().settings.SetInt(kWeekKey, curDailyRewardWeek);
  }
  const bool isChestDay = curDailyRewardsRolled.size() == kDaysBeforeTheChest;
  const Type type = isChestDay ? RollChest(curDailyRewardWeek) : RollDay(curDailyRewardWeek, curDailyRewardsRolled);
  AddBarebonesDailyRoll(type);
  kLastRollDay.SetToToday();
  SaveDailyRewards();
}

void GameManager::AddBarebonesDailyRoll(DailyRewardType type) {
  curDailyRewardsRolled.push_back(std::make_shared<DailyRewardItem>(DailyRewardItem{.dailyRewardType = type}));
}

void GameManager::SaveDailyRewards() {
  Host::Get().settings.SetString(kListKey, ObjectListToBlob(curDailyRewardsRolled));
  SaveSettings();
}

DailyRewardPtr GameManager::TryRedeemCurDailyReward(bool withpremiumReward) {
  if (IsCurDailyRedeemed()) return nullptr;
  Log::Info("Will try to redeeem the cur daily reward");
  const Action action(*this);
  // Today is unclaimed at this point, so an empty list or a claimed last reward leads to a new
  // roll. After this the list has a last entry, and that entry is not claimed yet.
  RollDailyRewardIfDue();
  const DailyRewardPtr reward = curDailyRewardsRolled.back();
  // Must be set before paying, since `PayDailyReward` reads it to choose the amount.
  reward->isPremium = withpremiumReward;
  PayDailyReward(*reward);
  reward->isClaimed = true;
  kLastClaimDay.SetToToday();
  // Saved after paying, because `PayDailyGorb` records its sighting without saving, and the
  // reward's amount and item are filled in only by the payment.
  SaveGameFile();
  SaveDailyRewards();
  LogAnalyticsEvent("DailyRewardClaimed", "RewardType", withpremiumReward ? "Premium" : "Normal");
  SetDailyRewardPopupNotif();
  return reward;
}

void GameManager::PayDailyReward(DailyRewardItem& reward) {
  const int value = GorbTools::DailyTypeToRewardValue(reward.dailyRewardType, curDailyRewardWeek);
  // Food rounds this on to a multiple of 5: a value of 12 becomes 18, then 20. Gems have a sum of
  // their own, by which 5 become 5 + 3 = 8.
  const int premiumValue = GorbTools::RoundToInt(static_cast<float>(value) * kPremiumFactor);
  switch (reward.dailyRewardType) {
    case Type::Food:
    case Type::FoodPlus:
    case Type::FoodPlusPlus:
      return PayDailyFood(reward, reward.isPremium ? GorbTools::RoundToNearestMultiple(premiumValue, 5) : value);
    case Type::Gold:
    case Type::GoldPlus:
    case Type::GoldPlusPlus: reward.ammount = reward.isPremium ? premiumValue : value; return AddGold(reward.ammount);
    case Type::Gem:
    case Type::GemPlus:
    case Type::GemPlusPlus:
      // Half a gem is rounded in the player's favour.
      reward.ammount = reward.isPremium ? value + (value + 1) / 2 : value;
      return AddGems(reward.ammount);
    case Type::Gorb: return PayDailyGorb(reward);
    case Type::StorageSlot: TryBuyMoreStorage(reward.isPremium ? ItemType::Gorb : ItemType::Food, true); return;
    case Type::GorbSlot: TryBuyMoreStorage(ItemType::Gorb, true); return;
    case Type::Cosmetic:
      if (const SKU code = GetRandCosmeticNotOwned(); code != SKU::None) {
        AddCosmeticToInventory(GorbTools::SKUToCosmeticType(code), code);
        reward.itemRef = std::make_shared<Cosmetic>(code);
      }
      return;
    case Type::None: return;
  }
}

void GameManager::PayDailyFood(DailyRewardItem& reward, int energy) {
  const FoodType family = GorbTools::DailyRewardToFoodType(reward.dailyRewardType, curDailyRewardWeek);
  if (family == FoodType::None) return;
  // The cast works because the four food families have the same numbers, 0 to 3, in both enums.
  const SKU code = GorbTools::GetRandFoodLoot(static_cast<LootType>(family));
  // At least 1, so that the division below cannot be by zero. For 60 energy in units of 25 it
  // gives 2.4, which makes 2 units.
  const int unitEnergy = std::max(1, foodReference.at(code).energyValue);
  const int units = GorbTools::RoundToInt(static_cast<float>(energy) / static_cast<float>(unitEnergy));
  const auto food = std::make_shared<Food>(Guid::New(), code, units);
  if (AddToStackOrCreateFood(*food, true) > 0) {
    Log::Warning("Failed to add all daily reward stacks while allowing for storage overcap.");
  }
  gameData.AddToFoodSighted(code);
  reward.itemRef = food;
}

void GameManager::PayDailyGorb(DailyRewardItem& reward) {
  SKU world = GetMaxUnlockedMap();
  // A premium claim moves up one world, unless there is no next one or it is special; then the
  // highest unlocked world stands.
  if (const MapNodeObject* next = mapReference.Find(world + 1); reward.isPremium && next && !next->isSpecial) {
    Log::Info("Upgraded rewarded gorb from maxMap {} to map {}", NameOf(world), NameOf(next->SKUcode));
    world = next->SKUcode;
  }
  const Guid id = reward.isPremium ? AddUnsightedGorbToInventory(world, true)
                                   : TryCreateNewGorbRef(GorbTools::GetRandGorbCode(world), true, GorbState::OnStorage);
  // The look-up tells whether a Gorb was really added; if not, the player gets gems below instead.
  if (const GorbPtr gorb = gameData.gorbInventory.Get(id)) {
    gameData.AddGorbSighted(*gorb, false);
    reward.itemRef = gorb;
    return;
  }
  Log::Warning(
      "Failed to add daily reward gorb while allowing for storage overcap. Maybe no unseen gorb was found, should give "
      "gems instead");
  AddGems(kGemsInsteadOfAGorb);
}

void GameManager::DebugResetDailies() {
  kLastRollDay.MoveBackOneDay();
  kLastClaimDay.MoveBackOneDay();
  SaveSettings();
}

}  // namespace brinewick
