/*
 * Checks how sheets of comma-separated text become the catalogue, from single records up to the
 * shipped content. The parser is tested without a game. The loader tests clear the catalogue and
 * feed it small sheets, then compare the entries and the logged errors. The last tests look at the
 * content that the fixture's game has loaded, for counts, names and prices that fit together.
 */
#include "core/csv_parser.h"
#include "core/game_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using Records = std::vector<CsvParser::Record>;
using CatalogueTest = GameTest;

TEST(CsvParser, ReadsRecords) {
  // Blank lines give no record, while a line with just a comma gives two empty fields. Space
  // before a field is dropped, a no-break space included, but space after it stays. A quote counts
  // as one only at the start of a field: "ab"cd reads as abcd, e"f keeps its quote, and one left
  // open runs to the end of the text. A carriage return inside a line is data.
  const std::pair<std::string_view, Records> kCases[] = {
      {"\n  \r\n", {}},
      {"a,b", {{"a", "b"}}},
      {"\n\na\nb\r\n", {{"a"}, {"b"}}},
      {"a,\n,", {{"a", ""}, {"", ""}}},
      {" \u00A0x  ,y", {{"x  ", "y"}}},
      {"\"a,\"\"\r\nb\",c", {{"a,\"\r\nb", "c"}}},
      {"\"\",\"ab\"cd,e\"f", {{"", "abcd", "e\"f"}}},
      {"\ra\rb", {{"a\rb"}}},
      {"a,\"open\nend", {{"a", "open\nend"}}},
  };
  for (const auto& [text, expected] : kCases) {
    Records records;
    for (CsvParser parser(text); auto record = parser.Next();) records.push_back(*record);
    EXPECT_EQ(records, expected) << text;

    // The tail goes on where the head ended, so its first record is the second of the text. Text
    // without records gives neither.
    auto [head, tail] = CsvParser::ParseHeadAndTail(text);
    EXPECT_EQ(head, expected.empty() ? std::nullopt : std::optional(expected[0])) << text;
    EXPECT_EQ(tail.Next(), expected.size() < 2 ? std::nullopt : std::optional(expected[1])) << text;
  }
}

TEST_F(CatalogueTest, OnlyRowsInAKnownSectionAfterTheStartCount) {
  Catalogue::ClearCatalogue();
  // Rows before ** are ignored, and -- closes the section until the next >> line opens another.
  // Codes must match in case, so green_1 is left out, as is the row under the unknown section.
  Catalogue::LoadItemSheet(R"(>>,Food_Trash
**
,Trash_0,early,1,,World_0,1
>>,Food_Green
,Green_0,first,1,,World_1,1
,Green_0,second,x,,World_1,
,green_1,misspelt,1,,World_1,1
--
,Green_2,closed,1,,World_1,1
>>,Gorb_Code
,Gorb_18,stripel_iii,80,,World_0,20,Trash,5,Meat,6,Green,
>>,Nonsense
,Gorb_1,Stripel_II,80,,World_0,20
>>,Gorb_Variant
,Gorb_18,1,,Off
>>,Cosmetic_Head
,Cosmetic_Head_3,hat,7,yes,Yes,leftonly)");

  // Green_0 is the one food left. Its second row replaced the first, with an unreadable energy
  // taken as 0.
  EXPECT_EQ(Catalogue::foodReference.Count(), 1);
  EXPECT_EQ(Catalogue::foodReference.at(SKU::Green_0).energyValue, 0);
  EXPECT_EQ(Catalogue::foodReference.at(SKU::Green_0).rarity, 1);
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(Catalogue::gorbReference.Count(), 1);
  // Green has no amount in the row, so it does not enter the recipe.
  EXPECT_THAT(Catalogue::gorbReference.at(SKU::Gorb_18).recipe,
              ElementsAre(std::pair(FoodType::Trash, 5), std::pair(FoodType::Meat, 6)));
  EXPECT_TRUE(Catalogue::gorbRaceVarants.at(GorbRace::Stripel_III).at(GorbVariant::B).lowEyebrows);
  const auto& hat = *Catalogue::FindCosmeticAs<HeadCosmeticObject>(SKU::Cosmetic_Head_3);
  // Yes counts as true and yes does not, whereas the ear mode is read in any case.
  EXPECT_FALSE(hat.PaidWithGold);
  EXPECT_TRUE(hat.AchievementOnly);
  EXPECT_EQ(hat.cosmeticEarMode, CosmeticEarMode::LeftOnly);
}

TEST_F(CatalogueTest, WorldsCountFromTheStartAndOnlySpecialOnesAreFree) {
  Catalogue::ClearCatalogue();
  // World_4 stands before the start and World_2 after the close, so neither is loaded. World_0
  // comes twice, and its later row wins with 60 seconds, tier 3 and price 5.
  Catalogue::LoadMapSheet(R"(>>,Worlds
,World_4,early,1,1,1,Gold
**
>>,Worlds
,World_0,first,300,1,0,Trash
,World_1,dear,900,2,lots,Green
,World_0,again,60,3,5,Meat
--
,World_2,closed,1,1,1,Meat
>>,Special
,World_Special_Gold_0,hoard,1200,x,999,Gold
,World_Special_Gems_0,cave,1800,1,,Gems)");

  // Each unreadable number is logged and replaced by 0, and its row is kept. The errors come in
  // the order of the rows.
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to parse a map unlock price to int.\nValue string: lots",
                                        "Failed to parse an object value to float.\nValue string: x"));
  std::vector<std::tuple<SKU, bool, float, int, int, LootType>> worlds;
  for (const auto& [code, world] : Catalogue::mapReference) {
    worlds.emplace_back(code, world.isSpecial, world.raidTime, world.tierLvl, world.unlockPrice, world.lootType);
  }
  // Special worlds get -1 as their price whatever their cell holds: neither 999 nor an empty cell
  // has an effect, and the empty one logs nothing.
  EXPECT_THAT(worlds, ElementsAre(std::tuple(SKU::World_0, false, 60.f, 3, 5, LootType::Meat),
                                  std::tuple(SKU::World_1, false, 900.f, 2, 0, LootType::Green),
                                  std::tuple(SKU::World_Special_Gold_0, true, 1200.f, 0, -1, LootType::Gold),
                                  std::tuple(SKU::World_Special_Gems_0, true, 1800.f, 1, -1, LootType::Gems)));
}

TEST_F(CatalogueTest, AMalformedRowStopsTheLoad) {
  // Unlike an unreadable number, which is logged and replaced, each of these rows throws.
  for (const char* sheet :
       {"**\n>>,Food_Meat\n,Meat_0,short,1", "**\n>>,Gorb_Variant\n,Gorb_0,0,,On",
        "**\n>>,Gorb_Variant\n,Trash_0,0,,On", "**\n>>,Cosmetic_Misc\n,Cosmetic_Misc_0,m,1,No,No,1,0,0"}) {
    EXPECT_THROW(Catalogue::LoadItemSheet(sheet), std::runtime_error) << sheet;
  }
}

TEST_F(CatalogueTest, TheShippedSheetsAreCompleteAndNamed) {
  // The market's first roll may offer a cosmetic for gold, which the offer announces with a warning of its own.
  EXPECT_THAT(TakeWarnings(), testing::Each(std::string("Trying to generate a cosmetic promo not paid with gems!")));
  EXPECT_EQ(Catalogue::gorbReference.Count(), 27);
  // Three variants for each of the 27 kinds.
  EXPECT_EQ(Game().totalGorbVariants, 81);
  for (const auto& [code, kind] : Catalogue::gorbReference) {
    const int world = GorbTools::WorldNumber(kind.homeworld);
    EXPECT_EQ(kind.gorbRace, RaceOf(code));
    EXPECT_EQ(kind.recipe.Count(), world);
    // A second-world kind, for example, may have from 140 to 180 energy.
    EXPECT_NEAR(kind.maxEnergy, 80 * world, 20);
    EXPECT_FALSE(GorbTools::GorbSkuToLocalizedName(code).ends_with("RaceName"));
  }
  OrderedMap<std::pair<FoodType, int>, int> foodsByRarity;
  for (const auto& [code, food] : Catalogue::foodReference) {
    ++foodsByRarity[{food.foodType, food.rarity}];
    EXPECT_FALSE(GorbTools::FoodSkuToLocalizedName(code).ends_with("_Name"));
    EXPECT_FALSE(GorbTools::FoodSkuToLocalizedFlavorTxt(code).ends_with("_FlavorText"));
  }
  // Twelve pairs of family and rarity with five foods each make 60 foods.
  EXPECT_THAT(foodsByRarity, testing::AllOf(testing::SizeIs(12), testing::Each(testing::Pair(testing::_, 5))));
  int cosmetics = 0;
  for (const auto& [type, table] : Catalogue::cosmeticReference) cosmetics += table.Count();
  EXPECT_EQ(cosmetics, 92);
  EXPECT_EQ(Catalogue::mapReference.Count(), 9);
  EXPECT_EQ(Catalogue::mapReference.at(SKU::World_Special_Gold_0).unlockPrice, -1);
  for (const AchievementPtr& goal : Game().achievementList) {
    EXPECT_THAT(GorbTools::GetAchievementDesc(goal->achievementType, goal->requestAmount, goal->foodType),
                testing::Not(testing::AnyOf(testing::IsEmpty(), testing::HasSubstr("UI_"))));
  }
}

TEST_F(CatalogueTest, NoFoodSellsForMoreThanAPromotionAsks) {
  for (const auto& [code, food] : Catalogue::foodReference) {
    for (int units = 1; units <= 10; ++units) {
      const Food stack({}, code, units);
      // If a stack sold for more than its promotion price, buying and reselling it would earn gold
      // without end. Small stacks are tried one by one because rounding weighs most on low prices.
      EXPECT_LE(GorbTools::GetGoldToSellFoodStack(stack),
                GorbTools::PromoPrice(GorbTools::GetGoldToBuyFoodStack(stack)));
    }
  }
}

}  // namespace
}  // namespace brinewick
