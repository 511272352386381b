/*
 * Plays the game's rules through one shared fixture, whose four other names only group the tests.
 * A test hands out gold, gems, food or gorbs, makes a call on Game() and then checks both its
 * answer and what Data() holds. Most of the worth lies in the exact balances: a refusal has to
 * leave them as they were, and a success has to take the price once. Mocks stand in where a call
 * reaches outside the rules, for the ad offer and the analytics.
 */
#include "core/game_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using TrappingTest = GameTest;
using FeedingTest = GameTest;
using PurchaseTest = GameTest;
using InventoryTest = GameTest;

// With every food worth 10, a recipe for 50 needs five pieces. Of stacks of 3 and 8, the second
// alone gives all five; of three stacks of 3, the first gives 3, the next 2 and the last stays
// whole. Two single pieces are both taken although their 20 falls short, and owning no trash gives
// an empty list.
TEST_F(TrappingTest, AutofillTakesAsLittleAsItCan) {
  for (auto& [code, food] : Catalogue::foodReference) food.energyValue = 10;
  const std::pair<std::vector<int>, std::vector<int>> kCases[] = {
      {{3, 8}, {5}}, {{3, 3, 3}, {3, 2}}, {{1, 1}, {1, 1}}, {{}, {}}};
  for (const auto& [owned, expected] : kCases) {
    Data().foodInventory.clear();
    // There is more than enough meat in every case, so a search that ignored the food type would
    // show even where no trash is owned.
    Give(SKU::Meat_0, 50);
    for (int i = 0; i < std::ssize(owned); ++i) Give(SKU::Trash_0 + i, owned[i]);
    std::vector<int> taken;
    for (const Food& food : Game().GetTotalForSingleFoodTypeRecipe(FoodType::Trash, 50)) taken.push_back(food.stack);
    EXPECT_EQ(taken, expected);
  }
}

TEST_F(TrappingTest, TheFirstAchievementsPayForTheFirstTrap) {
  Game().TryRedeemAchievement(Game().achievementList[0], true);
  Game().TryRedeemAchievement(Game().achievementList[1], true);
  // The bait is exactly what autofill proposes, so no gold and no food left over means that the
  // two rewards cover one trap and nothing more.
  const RecipeSelection bait = Game().GetRecipeAutofillPreview(Catalogue::gorbReference.at(SKU::Gorb_0).recipe);
  ASSERT_TRUE(Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, bait));
  EXPECT_EQ(Data().gold, 0);
  EXPECT_TRUE(Data().foodInventory.empty());

  Wait(1799);
  EXPECT_FALSE(Game().TryClaimTrappedGorb(FirstTrap().UniqueID));
  Wait(1800);
  EXPECT_TRUE(Game().TryClaimTrappedGorb(FirstTrap().UniqueID));
  Game().OnTrapCompleted(FirstTrap().UniqueID);
  EXPECT_EQ(FirstTrap().systemState, SystemState::Empty);
  EXPECT_EQ(Game().GetGorbCountOnStorage(), 2);
}

TEST_F(TrappingTest, NoFoodIsUsedUnlessAllOfItIsThere) {
  Game().AddGold(100);
  const Food first = Give(SKU::Trash_0, 5);
  const Food second = Give(SKU::Trash_1, 5);
  // The second stack is listed twice, which asks for 10 pieces where 5 are owned. Checking each
  // entry by itself would let this pass, so the amounts have to be added up before anything is
  // taken.
  EXPECT_FALSE(Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {{FoodType::Trash, {first, second, second}}}));
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to trap gorb."));
  EXPECT_THAT(StackSizes(), ElementsAre(5, 5));
  EXPECT_EQ(Data().gold, 100);
}

// Free spares the gems, never the ad: once half of the wait is over, the sorcerer works only for one.
TEST_F(TrappingTest, AFreeFinishCostsNoGemsAndPastHalfTheWaitStillAsksForTheAd) {
  const int gems = Data().gems;
  Game().AddGold(200);
  ASSERT_TRUE(Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {}));
  EXPECT_CALL(Village(), OfferFinishEarlyAd(testing::_)).Times(0);
  Game().TryCompleteTrapEarly(FirstTrap().UniqueID, true);
  Wait(0);
  EXPECT_EQ(FirstTrap().systemState, SystemState::Completed);
  EXPECT_EQ(Data().gems, gems);
  // Closes the first half here, so that the ban on the ad does not reach into the second half,
  // where exactly one offer is expected.
  testing::Mock::VerifyAndClearExpectations(&Village());

  ASSERT_TRUE(Game().TrySellTrappedGorb(FirstTrap()));
  ASSERT_TRUE(Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {}));
  Wait(1799);
  EXPECT_CALL(Village(), OfferFinishEarlyAd(FirstTrap().UniqueID)).Times(1);
  Game().TryCompleteTrapEarly(FirstTrap().UniqueID, true);
  Wait(0);
  EXPECT_EQ(FirstTrap().systemState, SystemState::Started);
  EXPECT_EQ(Data().gems, gems);
}

// A full house refuses the claim but keeps the gorb waiting in the trap, from where it is sold in
// the first round and housed in the second. The 8 gems are the price of the one extra place.
TEST_F(TrappingTest, AGorbWithoutAPlaceIsSoldOrGivenOne) {
  FillTheHouse();
  Game().AddGold(40);
  Game().AddGems(8);
  for (const bool sell : {true, false}) {
    Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {});
    Wait(3600);
    EXPECT_FALSE(Game().TryClaimTrappedGorb(FirstTrap().UniqueID));
    EXPECT_EQ(FirstTrap().systemState, SystemState::PendingLootClaim);
    EXPECT_TRUE(sell ? Game().TrySellTrappedGorb(FirstTrap()) : Game().AddGorbWithSlots(FirstTrap()));
  }
  // 40 gold, less two trappings and plus one sale, comes to 28. The sold gorb still counts as
  // trapped, but only the housed one raises the ten in storage to 11.
  EXPECT_EQ(Data().gold, 28);
  EXPECT_EQ(Data().gorbsTrapped, 2);
  EXPECT_EQ(Game().GetGorbCountOnStorage(), 11);
}

TEST_F(FeedingTest, WhatDoesNotFitInTheBellyIsLostAndNoMealIsARefusal) {
  const Food stew = Give(SKU::Trash_13, 30);
  // All 30 pieces are handed over, yet the energy stops at 80, the size of the belly.
  EXPECT_TRUE(Game().TryFeedStacksToGorb(FirstGorb().UniqueID, {{stew, 30}}));
  EXPECT_EQ(FirstGorb().curEnergyPoints, 80);
  EXPECT_FALSE(Game().TryFeedStacksToGorb(FirstGorb().UniqueID, {{stew, 1}}));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// The player owns no gems here. At 72 of 80 points eight are missing and the filling is refused;
// at 73 only seven are, and it costs nothing.
TEST_F(FeedingTest, TheLastSevenPointsAreFree) {
  FirstGorb().AddEnergyPts(72);
  EXPECT_FALSE(Game().TryFillGorbBellyWithGems(FirstGorb()));
  FirstGorb().AddEnergyPts(1);
  EXPECT_TRUE(Game().TryFillGorbBellyWithGems(FirstGorb()));
  // The filled belly has to outlast a restart, so it is not enough to change it in memory.
  Restart();
  EXPECT_EQ(FirstGorb().curEnergyPoints, 80);
}

TEST_F(PurchaseTest, UpgradesStopAtTheirLimits) {
  // Buys until the first refusal and returns the gems spent. The 1000 has to stay above the
  // dearest total, or the loop would end for want of gems and not at the limit.
  const auto spentOnAll = [&](auto buy) {
    Data().gems = 1000;
    while (buy()) continue;
    return 1000 - Data().gems;
  };
  // 86 places at 8 gems each make 688, the dearest total here; the 65 food slots below cost one
  // gem each.
  EXPECT_EQ(spentOnAll([&] { return Game().TryBuyMoreStorage(ItemType::Gorb, false); }), (96 - 10) * 8);
  EXPECT_EQ(spentOnAll([&] { return Game().TryBuyMoreStorage(ItemType::Food, false); }), 75 - 10);
  EXPECT_EQ(spentOnAll([&] { return Game().TryBuyBoatSeat(FirstBoat().UniqueID, false); }), 50);
  // These two calls return an identifier, and an empty one is their refusal.
  EXPECT_EQ(spentOnAll([&] { return Game().TryBuyNewBoatRef(false) != Guid(); }), 50);
  EXPECT_EQ(spentOnAll([&] { return Game().TryBuyNewTrapRef(false) != Guid(); }), 50);
}

TEST_F(PurchaseTest, AMarketGorbNeedsItsWholePrice) {
  const Gorb offer(Guid::New(), SKU::Gorb_2, "Runa", GorbVariant::C, GorbState::OnMarket);
  Game().AddGems(4);
  EXPECT_EQ(Game().TryBuyNewGorbRef(offer, true, false), Guid());
  FillTheHouse();
  Game().AddGems(8);
  // The house is full, so the gorb needs its own price and 8 gems for a place. With 12 gems that
  // fails and neither part is taken; the thirteenth makes it succeed and leaves none.
  EXPECT_FALSE(Game().AddGorbWithSlots(offer, true));
  EXPECT_EQ(Data().gems, 12);
  Game().AddGems(1);
  EXPECT_TRUE(Game().AddGorbWithSlots(offer, true));
  EXPECT_EQ(Data().gems, 0);
  EXPECT_EQ(Game().GetGorbCountOnStorage(), 11);
}

TEST_F(PurchaseTest, ACosmeticIsPaidForOnce) {
  const CosmeticSelection outfit = {{CosmeticType::Gorb_Head, SKU::Cosmetic_Head_1},
                                    {CosmeticType::Gorb_Body, SKU::Cosmetic_Body_14}};
  Game().AddGold(Catalogue::FindCosmetic(SKU::Cosmetic_Head_1)->Value);
  // The gold covers the head alone, and one unaffordable piece refuses the whole outfit without
  // charging for the other.
  EXPECT_FALSE(Game().TryBuySelectedCosmetics(outfit, false));
  Game().AddGems(GorbTools::PromoPrice(Catalogue::FindCosmetic(SKU::Cosmetic_Body_14)->Value));
  EXPECT_TRUE(Game().TryBuySelectedCosmetics({{CosmeticType::Gorb_Body, SKU::Cosmetic_Body_14}}, true));
  // The body is owned by now, so the same outfit costs only the head. Both balances reach zero
  // only if nothing is charged twice.
  EXPECT_TRUE(Game().TryBuySelectedCosmetics(outfit, false));
  EXPECT_EQ(Data().gold + Data().gems, 0);
  EXPECT_TRUE(Data().OwnsCosmetic(SKU::Cosmetic_Head_1));
}

TEST_F(PurchaseTest, WorldsUnlockInOrder) {
  Game().AddGold(9000);
  EXPECT_FALSE(Game().TryUnlockMap(SKU::World_2));
  EXPECT_CALL(analytics, LogEvent("NewWorldUnlocked", "WorldSKU", "World_1")).Times(1);
  EXPECT_TRUE(Game().TryUnlockMap(SKU::World_1));
  // Unlocking a world again succeeds but is neither charged nor logged, which the single expected
  // event and the single price confirm.
  EXPECT_TRUE(Game().TryUnlockMap(SKU::World_1));
  EXPECT_EQ(Data().gold, 9000 - Catalogue::mapReference.at(SKU::World_1).unlockPrice);
}

TEST_F(PurchaseTest, FoodNeedsAFreeSlotEvenWhenItWouldStack) {
  Game().AddGold(1000);
  for (int i = 0; i < 9; ++i) Give(SKU::Meat_0 + i, 1);
  EXPECT_TRUE(Game().TryBuyFoodStack({{}, SKU::Trash_7, 5}, true, false));
  // Nine meats and the first purchase fill all ten slots. Another 5 would fit on the stack of 5,
  // but buying asks for a free slot first, so only one price of 36 is paid.
  EXPECT_FALSE(Game().TryBuyFoodStack({{}, SKU::Trash_7, 5}, true, false));
  EXPECT_EQ(Data().gold, 1000 - 36);
}

TEST_F(InventoryTest, NamesAreMeasuredInCharacters) {
  std::string name;
  // The letter takes two bytes in UTF-8, so 25 of them are 50 bytes; a limit counted in bytes
  // would refuse this name.
  for (int i = 0; i < 25; ++i) name += "ø";
  EXPECT_TRUE(Game().TrySetNewItemName(FirstGorb(), name));
  EXPECT_FALSE(Game().TrySetNewItemName(FirstGorb(), name + "x"));
  EXPECT_FALSE(Game().TrySetNewItemName(FirstGorb(), ""));
  EXPECT_EQ(FirstGorb().itemName, name);
}

TEST_F(InventoryTest, StacksFillUpBeforeNewOnesStart) {
  Data().foodInventorySize = 3;
  Give(SKU::Trash_0, 80);
  // 19 of the 30 bring the first stack from 80 to its limit of 99, and the other 11 open a second
  // one.
  EXPECT_EQ(Game().AddToStackOrCreateFood({{}, SKU::Trash_0, 30}, false), 0);
  EXPECT_THAT(StackSizes(), ElementsAre(99, 11));
  // One slot of three is free and takes 99, so 151 of the 250 are returned as not placed.
  EXPECT_EQ(Game().AddToStackOrCreateFood({{}, SKU::Trash_1, 250}, false), 151);
  // The last argument lifts the slot limit: the 151 become stacks of 99 and 52, five in all where
  // three are allowed.
  EXPECT_EQ(Game().AddToStackOrCreateFood({{}, SKU::Trash_1, 151}, true), 0);
  EXPECT_THAT(StackSizes(), ElementsAre(99, 11, 99, 99, 52));
}

TEST_F(InventoryTest, SellingPaysByRarityAndFreesASeat) {
  const Food food = Give(SKU::Trash_5, 3);
  EXPECT_TRUE(Game().TrySellInventoryItem(ItemType::Food, *Data().foodInventory.at(food.UniqueID), 3));
  EXPECT_EQ(Data().gold, 6);
  // The counter rises by pieces, not by stacks: one stack of 3 adds 3.
  EXPECT_EQ(Data().foodStacksSold, 3);
  Raid(SKU::World_0, 2);
  Wait(300);
  // The gorb sold is one of the crew, so its seat has to be cleared along with it.
  EXPECT_TRUE(Game().TrySellInventoryItem(ItemType::Gorb, FirstGorb(), 1));
  EXPECT_THAT(FirstBoat().gorbsAboard, SizeIs(1));
}

}  // namespace
}  // namespace brinewick
