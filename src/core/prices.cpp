/*
 * Works out prices, sale values and daily rewards without changing any game state. Fractional
 * results go through RoundToInt, which keeps them within an int. Catalogue entries are fetched
 * with `at`, so the item codes passed in must be listed ones.
 */
#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/gorb_tools.h"

namespace brinewick::GorbTools {
namespace {

/// A value for each of the first three weeks, and one for all that follow.
template <class T>
using ByWeek = std::array<T, 4>;

// Week 1 gives column 0 and week 3 column 2; 4 and above, but also 0 and below, give column 3.
std::size_t WeekColumn(int week) { return week >= 1 && week <= 3 ? week - 1 : 3; }

}  // namespace

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// clamp is done in double, which holds both int limits exactly, since casting a value beyond them
// is undefined.
int RoundToInt(float value) {
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX));
}

int RoundToNearestMultiple(int toRound, int multiple) {
  // Less than one multiple gives 1, not 0: with a multiple of 5, 3 gives 1, 12 gives 10 and 13
  // gives 15.
  if (toRound < multiple) return 1;
  return RoundToInt(static_cast<float>(toRound) / static_cast<float>(multiple)) * multiple;
}

// Adds in 64 bits, so two ints cannot overflow before the limits apply. Zero is applied last and
// wins over a negative `most`.
int AddClamped(int value, std::int64_t change, int most) {
  return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(value + change, most), 0));
}

int WorldNumber(SKU world) { return world - SKU::World_Village; }

int PromoPrice(int price, bool isPromo) {
  return isPromo ? RoundToInt(static_cast<float>(price) * marketPromoMultiplier) : price;
}

int GetGoldToSellGorb(const GorbObject& gorb) {
  return RoundToInt(static_cast<float>(gorb.maxEnergy) * 0.1f + static_cast<float>(gorb.trapCost));
}

int GetGoldToSellFoodStack(const Food& item, int customStack) {
  return Catalogue::foodReference.at(item.SKUcode).rarity * (customStack > 0 ? customStack : item.stack);
}

int GetGemsToBuyGorb(const GorbObject& gorb) { return 7 * WorldNumber(gorb.homeworld); }

// Grows with the square of the world number: number 3 costs 21 gems, or 10 * 3 * 21 = 630 gold.
int GetGoldToBuyGorb(const GorbObject& gorb) { return 10 * WorldNumber(gorb.homeworld) * GetGemsToBuyGorb(gorb); }

int GetGoldToBuyFoodStack(const Food& item) {
  return RoundToInt(static_cast<float>(Catalogue::foodReference.at(item.SKUcode).energyValue * item.stack) * 1.2f);
}

int GetGemsToFillBelly(int toFill) { return RoundToInt(static_cast<float>(toFill) / 15); }

int SecsToGems(std::int64_t seconds, SystemType systemType) {
  const float secondsPerGem = systemType == SystemType::Boat ? 450 : 700;
  // An hour costs 8 gems for a boat and 5 for other systems; even no time left costs 1.
  return std::max(1, RoundToInt(static_cast<float>(seconds) / secondsPerGem));
}

int ConvertGorbFillToLootFill(const Gorb& gorb) {
  // Each factor earns a full Gorb of that world about ten points.
  static const OrderedMap<SKU, float> kFactors = {
      {SKU::World_0, 1.125f}, {SKU::World_1, 1.0625f}, {SKU::World_2, 1.0417f}, {SKU::World_3, 1.0313f}};
  // A world outside the table gets factor 0 and so no fill. For World_0, 80 points become 90.
  const float factor = kFactors.Get(Catalogue::gorbReference.at(gorb.SKUcode).homeworld);
  return RoundToInt(factor * static_cast<float>(gorb.curEnergyPoints));
}

int FoodStacksListToTotalEnergy(const FeedSelection& stacks) {
  int total = 0;
  for (const auto& [food, units] : stacks) total += Catalogue::foodReference.at(food.SKUcode).energyValue * units;
  return total;
}

int DailyTypeToRewardValue(DailyRewardType daily, int week) {
  static const OrderedMap<DailyRewardType, ByWeek<int>> kValues = {
      {DailyRewardType::Food, {50, 70, 100, 150}},
      {DailyRewardType::FoodPlus, {70, 125, 150, 180}},
      {DailyRewardType::FoodPlusPlus, {100, 0, 0, 0}},
      {DailyRewardType::Gold, {40, 60, 80, 120}},
      {DailyRewardType::GoldPlus, {80, 90, 100, 150}},
      {DailyRewardType::GoldPlusPlus, {0, 120, 0, 0}},
      {DailyRewardType::Gem, {2, 3, 4, 6}},
      {DailyRewardType::GemPlus, {0, 0, 5, 7}},
  };
  // A type outside the table gives 0 in every week.
  return kValues.Get(daily)[WeekColumn(week)];
}

FoodType DailyRewardToFoodType(DailyRewardType type, int week) {
  using enum FoodType;
  static constexpr ByWeek<FoodType> kOtherwise = {None, None, None, Seafood};
  static const OrderedMap<DailyRewardType, ByWeek<FoodType>> kFamilies = {
      {DailyRewardType::Food, {Trash, Green, Meat, Seafood}},
      {DailyRewardType::FoodPlus, {Green, Meat, Seafood, Seafood}},
      {DailyRewardType::FoodPlusPlus, {Green, None, None, Seafood}},
  };
  const ByWeek<FoodType>* families = kFamilies.Find(type);
  return (families ? *families : kOtherwise)[WeekColumn(week)];
}

}  // namespace brinewick::GorbTools
