/*
 * Follows raids from departure to unloading: timing, loot, early finishes, and cargo that finds no
 * room. Tests start a raid with the fixture, move the clock with Wait or Away, and then read the
 * first boat's state or claim its load. A boat goes from Started to Completed, and on to
 * ReadyToStart once unloaded, or to PendingLootClaim while something stays aboard. Expectations on
 * the village are set before the step that should trigger them, as gmock requires.
 */
#include <set>

#include "core/game_test.h"

namespace brinewick {
namespace {

using testing::_;
using testing::AnyOf;
using testing::SizeIs;

class RaidTest : public GameTest {
 protected:
  Guid Id() { return FirstBoat().UniqueID; }
  SystemState State() { return FirstBoat().systemState; }

  void ComeBackFrom(SKU world, int crew = 1) {
    Raid(world, crew);
    Wait(3600);
  }

  // Swaps the rolled loot for exact stacks once the boat is back, so that a test does not depend
  // on chance.
  void ComeBackWith(std::vector<Food> loot) {
    ComeBackFrom(SKU::World_0);
    FirstBoat().foodAboard.clear();
    for (const Food& food : loot) FirstBoat().foodAboard.push_back(std::make_shared<Food>(food));
  }
};

TEST_F(RaidTest, ABoatComesBackOnTimeAndOnlyOnce) {
  Raid(SKU::World_0);
  Wait(299);
  EXPECT_EQ(State(), SystemState::Started);
  // This raid lasts 300 seconds, so the next second completes it. The limit of one call also
  // covers the second OnRaidCompleted below, which must show nothing and count nothing.
  EXPECT_CALL(Village(), ShowRaidCompleted(Id())).Times(1);
  Wait(1);
  EXPECT_EQ(FirstGorb().curGorbState, GorbState::OnBoat);
  EXPECT_TRUE(Game().TryClaimAllFood(Id()));

  Game().OnRaidCompleted(Id());
  EXPECT_FALSE(Game().TryClaimAllFood(Id()));
  EXPECT_EQ(State(), SystemState::ReadyToStart);
  EXPECT_EQ(Data().raidsCompleted, 1);
}

TEST_F(RaidTest, LootIsOneUnitMoreThanTheCrewsEnergyIsWorth) {
  // With every food worth 10, the size of the loot depends on energy alone: 40 / 10 + 1 is 5,
  // sometimes 6, and 2000 would give 201 but stops at a full stack of 99. The raised maximum lets
  // the Gorb hold that 2000.
  for (auto& [code, food] : Catalogue::foodReference) food.energyValue = 10;
  Catalogue::gorbReference.at(SKU::Gorb_0).maxEnergy = 2000;
  const std::pair<int, std::set<int>> kCases[] = {{0, {1}}, {40, {5, 6}}, {2000, {99}}};
  for (const auto& [energy, expected] : kCases) {
    std::set<int> sizes;
    for (int raid = 0; raid < 20; ++raid) {
      // Each start uses up the energy, so it is given again for every raid. Twenty raids leave
      // room for both sizes to turn up, as the exact comparison of the sets demands.
      FirstGorb().AddEnergyPts(energy);
      Raid(SKU::World_0);
      sizes.insert(FirstBoat().foodAboard.at(0)->stack);
      EXPECT_EQ(FirstGorb().curEnergyPoints, 0);
    }
    EXPECT_EQ(sizes, expected);
  }
}

TEST_F(RaidTest, SpecialWorldsPayByTheSeatAndLeaveEnergyAlone) {
  FirstGorb().AddEnergyPts(10);
  Raid(SKU::World_Special_Gold_0, 3);
  EXPECT_EQ(FirstBoat().goldAboard, 150);
  Raid(SKU::World_Special_Gems_0, 3);
  EXPECT_EQ(FirstBoat().gemsAboard, 3);
  for (int raid = 0; raid < 20; ++raid) {
    Raid(SKU::World_Special_Cosmetic_0, 3);
    EXPECT_FALSE(Catalogue::FindCosmetic(FirstBoat().lootedCosmetic)->AchievementOnly);
    // Gold and gems are compared as a pair because they are rolled together: less gold comes with
    // more gems.
    EXPECT_THAT(std::pair(FirstBoat().goldAboard, FirstBoat().gemsAboard),
                AnyOf(std::pair(15, 0), std::pair(10, 1), std::pair(5, 1), std::pair(0, 2)));
  }
  EXPECT_EQ(FirstGorb().curEnergyPoints, 10);
  EXPECT_TRUE(Data().raidedWithFullBoat);
}

TEST_F(RaidTest, TheTutorialRaidBringsTrashAndKeepsTheDaysSpecialRaid) {
  Raid(SKU::World_Special_Tutorial);
  EXPECT_EQ(Catalogue::foodReference.at(FirstBoat().foodAboard.at(0)->SKUcode).foodType, FoodType::Trash);
  EXPECT_EQ(FirstBoat().remainingSecsToOfferAd, 18);
  EXPECT_TRUE(Game().isLastSpecialRaidValid());
}

TEST_F(RaidTest, TapsShortenARaidButNeverEndIt) {
  Raid(SKU::World_0);
  // The 400 taps ask for more than the 300 seconds the raid lasts, yet one second must remain.
  // Wait(0) lets a timer that is already due fire.
  for (int tap = 0; tap < 400; ++tap) Game().RemoveSecondsFromRaidTime(Id(), 1);
  Wait(0);
  EXPECT_EQ(State(), SystemState::Started);
  Wait(1);
  EXPECT_EQ(State(), SystemState::Completed);
}

TEST_F(RaidTest, TheSorcererTakesGemsInTheFirstHalfAndAnAdInTheSecond) {
  Raid(SKU::World_3);
  // This raid takes 3600 seconds, so 1799 is the last second of the gem half and 1800 the first of
  // the ad half.
  Wait(1799);
  Game().TryCompleteRaidEarly(Id(), false);
  EXPECT_THAT(TakeWarnings(), testing::Contains("not enough gems"));
  Wait(1);
  EXPECT_CALL(Village(), OfferFinishEarlyAd(Id()));
  Game().TryCompleteRaidEarly(Id(), false);
  Game().HandleRaidAd(Id(), EventType::RaidCompleted);
  Wait(0);
  EXPECT_EQ(State(), SystemState::Completed);
}

TEST_F(RaidTest, AnAdForABoatThatIsGoneOrAlreadyUnloadedChangesNothing) {
  Raid(SKU::World_0);
  Wait(kDay);
  ASSERT_TRUE(Game().TryClaimAllFood(Id()));
  for (const Guid boat : {Id(), Guid::New()}) Game().HandleRaidAd(boat, EventType::RaidCompleted);
  EXPECT_FALSE(Game().TryDuplicateLoot(Guid::New()));
  // Gives a timer wrongly set by the late ad its chance to fire before the state is checked.
  Wait(0);
  EXPECT_EQ(State(), SystemState::ReadyToStart);
}

TEST_F(RaidTest, WhatWasPaidToTheSorcererSurvivesACrash) {
  Game().AddGems(10);
  Raid(SKU::World_3);
  Game().TryCompleteRaidEarly(Id(), false);
  Restart();
  // Finishing cost 8 of the 10 gems. No time passes before the restart, so payment and completion
  // must both have been saved by the call itself.
  EXPECT_EQ(Data().gems, 2);
  EXPECT_EQ(State(), SystemState::Completed);
}

TEST_F(RaidTest, ComingBackCompletesWhatIsDueAndTimesTheRest) {
  Raid(SKU::World_1);
  EXPECT_CALL(Village(), UpdateBoatSlotCountdown(Id(), 300));
  EXPECT_CALL(Village(), ShowRaidStarted(_)).Times(0);
  // Of 900 seconds 600 are gone, which leaves the 300 expected in the countdown.
  Away(600);
  EXPECT_EQ(State(), SystemState::Started);
  Away(900);
  EXPECT_EQ(State(), SystemState::Completed);
}

TEST_F(RaidTest, ATimerThatFiresWithoutTheVillageWaitsForIt) {
  Raid(SKU::World_0);
  CloseVillage();
  Wait(400);
  EXPECT_EQ(State(), SystemState::Started);
  OpenVillage();
  EXPECT_EQ(State(), SystemState::Completed);
  EXPECT_EQ(Game().GetNumOfTimerEventsOfType(EventType::RaidCompleted), 0);
}

TEST_F(RaidTest, FoodWithoutRoomStaysAboardUntilItIsSoldOrGivenRoom) {
  for (int i = 0; i < 9; ++i) Give(SKU::Meat_0 + i, 98);
  ComeBackWith({{{}, SKU::Green_0, 1}, {{}, SKU::Meat_5, 4}, {{}, SKU::Green_1, 600}});
  EXPECT_FALSE(Game().TryClaimAllFood(Id()));
  // The single Green_0 fits, and one of the 4 Meat_5 tops up a stack of 98. Three Meat_5 and all
  // 600 Green_1 stay aboard.
  EXPECT_THAT(FirstBoat().foodAboard, SizeIs(2));
  EXPECT_FALSE(Game().TryAddLootWithSlots(Id()));

  Game().AddGems(5);
  EXPECT_TRUE(Game().TryAddLootWithSlots(Id()));
  EXPECT_EQ(State(), SystemState::PendingLootClaim);
  // The 5 gems buy places for the 3 Meat_5 and for four stacks of 99, so 204 of the 600 remain and
  // sell for 1 gold each.
  EXPECT_EQ(FirstBoat().foodAboard.at(0)->stack, 600 - 4 * 99);
  EXPECT_TRUE(Game().TrySellPendingLoot(Id()));
  EXPECT_EQ(Data().gold, 600 - 4 * 99);
  EXPECT_EQ(Data().raidsCompleted, 1);
}

TEST_F(RaidTest, ALootedGorbWaitsAboardForAPlace) {
  ComeBackFrom(SKU::World_Special_Gorb_0);
  const Guid castaway = FirstBoat().lootedGorb->UniqueID;
  FillTheHouse();
  Game().AddGems(5);
  EXPECT_FALSE(Game().TryClaimAllFood(Id()));
  // Food places cannot house a Gorb, so this must fail without taking the 5 gems.
  EXPECT_FALSE(Game().TryAddLootWithSlots(Id()));
  Game().TrySellPendingLoot(Id());
  EXPECT_EQ(State(), SystemState::PendingLootClaim);
  EXPECT_EQ(Data().gems, 5);

  Game().TryBuyMoreStorage(ItemType::Gorb, true);
  EXPECT_TRUE(Game().TryClaimAllFood(Id()));
  EXPECT_EQ(Data().gorbInventory.at(castaway)->curGorbState, GorbState::OnStorage);
  EXPECT_EQ(Data().specialRaidsCompleted, 1);
}

TEST_F(RaidTest, LootDoublesOnce) {
  ComeBackWith({{{}, SKU::Green_0, 99}});
  EXPECT_TRUE(Game().TryDuplicateLoot(Id()));
  EXPECT_FALSE(Game().TryDuplicateLoot(Id()));
  Game().TryClaimAllFood(Id());
  // The copy becomes a second stack, since the first is already at 99.
  EXPECT_THAT(StackSizes(), testing::ElementsAre(99, 99));
}

TEST_F(RaidTest, TheTutorialBeginsWithAnEmptyBoatOfOneSeat) {
  ComeBackFrom(SKU::World_0, 2);
  Game().TryClaimAllFood(Id());
  Game().SetIntroTutoValues();
  EXPECT_EQ(State(), SystemState::Empty);
  EXPECT_EQ(FirstBoat().seats, 1);
  EXPECT_EQ(Game().GetGorbCountOnStorage(), 2);
  EXPECT_EQ(Game().RolledSpecialMaps.back(), LootType::Tutorial);
}

}  // namespace
}  // namespace brinewick
