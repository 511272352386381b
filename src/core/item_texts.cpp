/*
 * Builds the texts shown for items, worlds, goals, rewards and countdowns. Names of Gorbs, foods
 * and families are looked up by a path of keys made from enum names, so renaming a member changes
 * the key that is asked for. Goals are worded through a table that is searched from the top. A
 * code, type or reward without a text gives an empty string, which callers must be ready to show.
 */
#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "text/localization_manager.h"

namespace brinewick::GorbTools {
namespace {

std::string FoodText(SKU code, std::string_view leaf) {
  const FoodObject* food = Catalogue::foodReference.Find(code);
  if (!food) {
    Log::Error("Tried to get a food name from an invalid sku: {}", NameOf(code));
    return {};
  }
  const std::string_view family = NameOf(food->foodType);
  // The last three digits of the code number the food within its family, padded to two places: a
  // `Meat` code ending in 007 gives `Meat07`, one ending in 123 gives `Meat123`.
  const std::string node = fmt::format("{}{:02}", family, static_cast<int>(code) % 1000);
  return LocalizationManager::GetLocalizedText({"Food", family, node, leaf});
}

std::string FamilyText(FoodType type, std::string_view leaf) {
  if (type < FoodType::Trash || type > FoodType::Seafood) return {};
  return LocalizationManager::GetLocalizedText({"Food", NameOf(type), leaf});
}

// Marks a wording that fits whatever amount the goal asks for.
constexpr int kAnyAmount = -1;

/// How a goal is worded: by one text, or by two with the amount between them.
struct Wording {
  AchievementType type;
  int amount;
  std::string_view head;
  // Left empty where `head` is the whole text, which then shows no amount.
  std::string_view tail;
};

// The first fitting row wins, so rows for a fixed amount must stand above the `kAnyAmount` row of
// their type. For `RaidsCompleted`, an amount of 2 finds the second raid's own text, while 5 falls
// through to the head, the 5 and the tail.
constexpr Wording kWordings[] = {
    {AchievementType::TrapGorbs, 1, "FirstTrapTutoAchievement"},
    {AchievementType::TrapGorbs, kAnyAmount, "TrapAchievement_Head", "TrapAchievement_Tail"},
    {AchievementType::BuyBoats, kAnyAmount, "BuyBoats_Head", "BuyBoats_Tail"},
    {AchievementType::GorbVariantSightCount, kAnyAmount, "SpotVariantAchievement_Head", "SpotVariantAchievement_Tail"},
    {AchievementType::DrinkingContestPlayCount, kAnyAmount, "MinigameAchievement_Head", "MinigameAchievement_Tail"},
    {AchievementType::RaidsCompleted, 1, "FirstRaidTutoAchievement"},
    {AchievementType::RaidsCompleted, 2, "SecondRaidTutoAchievement"},
    {AchievementType::RaidsCompleted, kAnyAmount, "RaidAchievement_Head", "RaidAchievement_Tail"},
    {AchievementType::QuestsCompleted, 1, "FirstBountyTutoAchievement"},
    {AchievementType::QuestsCompleted, kAnyAmount, "BountyAchievement_Head", "BountyAchievement_Tail"},
    {AchievementType::FullBoatRaid, kAnyAmount, "FullBoatAchievement"},
    {AchievementType::AdViewCount, kAnyAmount, "WatchAdsAchievement_Head", "WatchAdsAchievement_Tail"},
    {AchievementType::OwnSingleFoodStackCount, kAnyAmount, "HaveStackAchievement"},
    {AchievementType::VillageSecretsFound, kAnyAmount, "SecretsAchievement_Head", "SecretsAchievement_Tail"},
    {AchievementType::VibrateOnCount, kAnyAmount, "VibrationAchievement_Head", "VibrationAchievement_Tail"},
};

// Pairs a reward with the index of its sprite. A reward that is not listed gets no icon.
constexpr std::pair<LootType, int> kRewardIcons[] = {
    {LootType::Gold, 0},         {LootType::Gems, 2},         {LootType::HeadCosmetic, 4}, {LootType::BodyCosmetic, 5},
    {LootType::LegsCosmetic, 6}, {LootType::MiscCosmetic, 7}, {LootType::SailCosmetic, 8}, {LootType::BoatCosmetic, 9},
    {LootType::Trash, 10},       {LootType::Green, 11},       {LootType::Meat, 12},        {LootType::Seafood, 13},
};

}  // namespace

std::string GorbSkuToLocalizedName(SKU gorb) {
  if (const GorbObject* kind = Catalogue::gorbReference.Find(gorb)) {
    return LocalizationManager::GetLocalizedText({"Gorb", NameOf(kind->gorbRace), "RaceName"});
  }
  Log::Error("Tried to get a gorb name from an invalid sku: {}", NameOf(gorb));
  return {};
}

std::string FoodSkuToLocalizedName(SKU food) { return FoodText(food, "Name"); }

std::string FoodSkuToLocalizedFlavorTxt(SKU food) { return FoodText(food, "FlavorText"); }

std::string GetLocalizedFoodTypeName(FoodType type) { return FamilyText(type, "TypeName"); }

// A world's name is kept with a food family, found by the world's distance from `World_0`. Worlds
// and families must therefore stay in the same order; a world whose distance matches no family
// from `Trash` to `Seafood` gets an empty text.
std::string GetLocalizedWorldTypeName(SKU world) {
  return FamilyText(static_cast<FoodType>(world - SKU::World_0), "WorldName");
}

// Adds no spaces, so the texts must bring their own around the number.
std::string CompFormat(std::string_view head, std::string_view tail, int ammount) {
  return fmt::format("{}{}{}", UiText("Quests", head), ammount, UiText("Quests", tail));
}

std::string GetAchievementDesc(AchievementType type, int reqAmmount, FoodType ft) {
  // Handled apart from the table because this goal has two values to fit in, the amount and the
  // family, and so needs three texts.
  if (type == AchievementType::FoodTypeSightCount) {
    return fmt::format("{}{}{}",
                       CompFormat("SpotAllFoodTypeAchievement_Head", "SpotAllFoodTypeAchievement_Body", reqAmmount),
                       NameOf(ft), UiText("Quests", "SpotAllFoodTypeAchievement_Tail"));
  }
  for (const Wording& wording : kWordings) {
    if (wording.type != type || (wording.amount != kAnyAmount && wording.amount != reqAmmount)) continue;
    return wording.tail.empty() ? UiText("Quests", wording.head) : CompFormat(wording.head, wording.tail, reqAmmount);
  }
  return {};
}

std::string GetTmpIconTxtForAchievementSize36(const AchievementItem& item) {
  for (const auto& [type, icon] : kRewardIcons) {
    if (type == item.rewardType) return fmt::format("<size=36><sprite={}></size>", icon);
  }
  return {};
}

int GetTotalRewardAmmountForAchievement(const AchievementItem& item) {
  const LootType type = item.rewardType;
  // Food is counted in energy, not units: 3 units of 20 energy each give 60. `rewardItem` must
  // already hold a food from the catalogue.
  if (IsFoodLoot(type)) return Catalogue::foodReference.at(item.rewardItem).energyValue * item.rewardAmount;
  // Here -1 stands for a reward that has no amount to show.
  return IsWearableLoot(type) || type == LootType::Gold || type == LootType::Gems ? item.rewardAmount : -1;
}

std::string SecsToDoubleZeroFormat(std::int64_t secs, bool excludeHourSecondZero) {
  const std::int64_t minutes = secs / 60;
  if (minutes < 60) return fmt::format("{:02}:{:02}", minutes, secs % 60);
  // The inner braces take the hour's width from the second argument: 3725 seconds give "1:02:05"
  // when the flag is set. Hours do not roll over into days, so 90000 seconds give "25:00:00".
  return fmt::format("{:0{}}:{:02}:{:02}", minutes / 60, excludeHourSecondZero ? 1 : 2, minutes % 60, secs % 60);
}

}  // namespace brinewick::GorbTools
