#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/balance.h"
#include "core/records.h"

/// The small pure rules that the whole game shares. Codes must be in the catalogue unless said otherwise.
namespace brinewick::GorbTools {

// prices.cpp

/// To the nearest integer, halves to the even one.
int RoundToInt(float value);
/// Gives 1 for anything below `multiple`.
int RoundToNearestMultiple(int toRound, int multiple);
/// `value + change`, kept between 0 and `most` without ever overflowing.
int AddClamped(int value, std::int64_t change, int most = INT32_MAX);
/// 1 for `World_0`.
int WorldNumber(SKU world);
/// `price`, less the market's discount when `isPromo`.
int PromoPrice(int price, bool isPromo = true);
int GetGoldToSellGorb(const GorbObject& gorb);
/// For `customStack` units, or the whole stack when that is not positive.
int GetGoldToSellFoodStack(const Food& item, int customStack = -1);
int GetGemsToBuyGorb(const GorbObject& gorb);
int GetGoldToBuyGorb(const GorbObject& gorb);
int GetGoldToBuyFoodStack(const Food& item);
int GetGemsToFillBelly(int toFill);
int SecsToGems(std::int64_t seconds, SystemType systemType);
/// The energy of the food that this Gorb would bring home.
int ConvertGorbFillToLootFill(const Gorb& gorb);
int FoodStacksListToTotalEnergy(const FeedSelection& stacks);
/// Energy for a food reward, otherwise gold or gems.
int DailyTypeToRewardValue(DailyRewardType daily, int week);
FoodType DailyRewardToFoodType(DailyRewardType type, int week);

// item_codes.cpp: these take any code or text, and give `None` for one they do not know.

SKU StringToSKU(std::string_view text);
FoodType StringToFoodType(std::string_view text);
LootType StringToLootType(std::string_view text);
CosmeticType StringToCosmetic(std::string_view text);
OrnamentMode ParseOrnamentMode(std::string_view text);
/// Falls back to `Hide`.
CosmeticEarMode ParseEarMode(std::string_view text);
GorbRace ParseGorbRace(std::string_view text);
VillageMode IndexToVillageMode(int index);
bool IsInSkuRange(ItemType type, int val);
ItemType SKUToItemType(SKU sku);
CosmeticType SKUToCosmeticType(SKU itemRef);
bool IsFoodLoot(LootType type);
/// A hat, a coat, legs, a trinket, a hull or a sail: a cosmetic of one named kind.
bool IsWearableLoot(LootType type);

// random_picks.cpp

/// Draws a rarity, then a food of that rarity and family. The tutorial's loot is trash.
SKU GetRandFoodLoot(LootType type);
GorbVariant GetRandGorbVariant(GorbRace race);
/// A kind from `maxWorld` or below; never the last of them, unless it is the only one.
SKU GetRandGorbCode(SKU maxWorld);

// item_texts.cpp

std::string GorbSkuToLocalizedName(SKU gorb);
std::string FoodSkuToLocalizedName(SKU food);
std::string FoodSkuToLocalizedFlavorTxt(SKU food);
std::string GetLocalizedFoodTypeName(FoodType type);
std::string GetLocalizedWorldTypeName(SKU world);
std::string GetAchievementDesc(AchievementType type, int reqAmmount, FoodType ft);
/// The two texts of the quest screen with the amount between them.
std::string CompFormat(std::string_view head, std::string_view tail, int ammount);
/// Empty for a reward that has no icon.
std::string GetTmpIconTxtForAchievementSize36(const AchievementItem& item);
int GetTotalRewardAmmountForAchievement(const AchievementItem& item);
/// "05:07", or from one hour on "01:02:05".
std::string SecsToDoubleZeroFormat(std::int64_t secs, bool excludeHourSecondZero);

}  // namespace brinewick::GorbTools
