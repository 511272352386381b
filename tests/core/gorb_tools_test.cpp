/*
 * Pins the results of the small rule functions: prices, stack sizes, codes, countdown texts and
 * the random choice of a Gorb. Most tests are tables of input and expected output. Those that need
 * a loaded catalogue or a Gorb use the game fixture, and the others run without a game.
 */
#include <set>

#include "core/game_test.h"

namespace brinewick {
namespace {

using namespace GorbTools;
using GorbToolsTest = GameTest;

// Fills just the fields that the price functions are tested on, and leaves the first two empty.
GorbObject Kind(int maxEnergy, int trapCost, SKU home = SKU::World_0) { return {{}, {}, maxEnergy, home, trapCost}; }

TEST_F(GorbToolsTest, PricesRoundHalvesToEven) {
  // A copy, so the energy set below does not reach the Gorb in the village.
  Gorb gorb = FirstGorb();
  gorb.curEnergyPoints = 20;
  // A sale pays a tenth of the energy, so 15 gives 1.5 and 25 gives 2.5, and both round to 2.
  // PromoPrice takes three quarters: 25 gives 18.75 and so 19, while 6 gives 4.5 and so 4.
  // AddToStack returns the new size, held between 0 and 99 when its flag is set, so 97 + 5 gives
  // 99. Without the flag 10 + 200 stays 210.
  const std::pair<int, int> kCases[] = {
      {GetGoldToSellGorb(Kind(15, 0)), 2},
      {GetGoldToSellGorb(Kind(25, 0)), 2},
      {GetGoldToSellGorb(Kind(25, 100)), 102},
      {GetGemsToBuyGorb(Kind(0, 0, SKU::World_3)), 28},
      {GetGoldToBuyGorb(Kind(0, 0, SKU::World_2)), 630},
      {SecsToGems(0, SystemType::Boat), 1},
      {SecsToGems(224, SystemType::Boat), 1},
      {SecsToGems(675, SystemType::Boat), 2},
      {SecsToGems(1050, SystemType::Trap), 2},
      {SecsToGems(3600, SystemType::Trap), 5},
      {GetGemsToFillBelly(7), 0},
      {GetGemsToFillBelly(8), 1},
      {GetGemsToFillBelly(23), 2},
      {RoundToNearestMultiple(4, 5), 1},
      {RoundToNearestMultiple(12, 5), 10},
      {RoundToNearestMultiple(13, 5), 15},
      {PromoPrice(25), 19},
      {PromoPrice(6), 4},
      {ConvertGorbFillToLootFill(gorb), 22},
      {Food({}, SKU::Trash_0, 97).AddToStack(5, true), 99},
      {Food({}, SKU::Trash_0, 2).AddToStack(-3, true), 0},
      {Food({}, SKU::Trash_0, 10).AddToStack(200, false), 210},
  };
  // The difference of the pointers is the row's index, which names the failing case.
  for (const auto& row : kCases) EXPECT_EQ(row.first, row.second) << "row " << &row - kCases;
}

TEST(GorbTools, ReadsCodesAndNames) {
  EXPECT_EQ(static_cast<int>(StringToSKU("Trash_7")), 2007);
  EXPECT_EQ(StringToSKU("trash_7"), SKU::None);
  EXPECT_EQ(NameOf(static_cast<SKU>(225008)), "Cosmetic_Boat_8");
  // The type follows from the range a number lies in, so 1999 is still a Gorb while Trash_7, at
  // 2007, is food.
  EXPECT_EQ(SKUToItemType(static_cast<SKU>(1999)), ItemType::Gorb);
  EXPECT_EQ(SKUToItemType(SKU::Trash_0), ItemType::Food);
  EXPECT_EQ(SKUToItemType(static_cast<SKU>(299999)), ItemType::Cosmetic);
  EXPECT_EQ(SKUToItemType(SKU::World_0), ItemType::None);
  EXPECT_EQ(ParseEarMode("7"), CosmeticEarMode::Hide);
  EXPECT_EQ(ParseEarMode("3"), CosmeticEarMode::RightOnly);
  EXPECT_EQ(ParseOrnamentMode("9"), OrnamentMode::None);
  EXPECT_EQ(IndexToVillageMode(4), VillageMode::trapper);
  EXPECT_EQ(IndexToVillageMode(5), VillageMode::None);
}

TEST(GorbTools, FormatsCountdowns) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The flag drops the leading zero of the hours
  // and leaves the minutes at two digits.
  const std::tuple<int, bool, std::string_view> kCases[] = {{0, false, "00:00"},     {59, false, "00:59"},
                                                            {3599, true, "59:59"},   {3725, false, "01:02:05"},
                                                            {3725, true, "1:02:05"}, {36000, true, "10:00:00"}};
  for (const auto& [secs, shortHours, text] : kCases) EXPECT_EQ(SecsToDoubleZeroFormat(secs, shortHours), text);
}

TEST_F(GorbToolsTest, TheLastKindOfTheHighestWorldIsNeverDrawn) {
  std::set<SKU> drawn;
  // The set drops repeats and sorts by code, so the check below fails both for a kind that was
  // missed and for one beyond Gorb_5.
  for (int i = 0; i < 300; ++i) drawn.insert(GetRandGorbCode(SKU::World_0));
  EXPECT_THAT(drawn,
              testing::ElementsAre(SKU::Gorb_0, SKU::Gorb_1, SKU::Gorb_2, SKU::Gorb_3, SKU::Gorb_4, SKU::Gorb_5));
}

}  // namespace
}  // namespace brinewick
