/*
 * Plays through the village outside its stores: the ring of views, the map, boats and traps,
 * raids, daily rewards and video offers. Tests press named buttons or tap fixed points, move the
 * clock with Skip, Away or Restart, and then compare what the screen shows with State(). SendRaid
 * needs the Docks in view and an idle first boat, so tests that wander off swipe back first.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

using testing::StartsWith;

// The chests are tapped by position, the normal one left of the middle and the premium one right
// of it.
constexpr Vec2 kNormalChest{-4, -0.6f}, kPremiumChest{4, -0.6f};

class VillageJourney : public Journey {
 protected:
  void StartWith(int gold, int gems) {
    Prepare([=](GameManager& game) {
      game.gameData.gold = gold;
      game.gameData.gems = gems;
    });
    Start();
  }
  /// The first boat leaves for five minutes, with the first Gorb of the list.
  void SendRaid() {
    Press("BoatSlot0/RaidBtn");
    Press("World_0/SelectBtn");
    Press("Grid/Slot0/SlotBtn");
    Press("PanelButton");
    ASSERT_EQ(BoatState(), "Started");
  }
  std::string BoatState() { return State().at("boatInventory").at(0).at("systemState"); }
  Json LastDailyReward() { return State().at("curDailyRewardsRolled").back(); }
  void WatchAd() {
    ASSERT_TRUE(Look().at("ad"));
    Wait(6);
    // The ad may have gone by itself after the wait, so it is closed by hand only if it is still
    // up.
    if (Look().at("ad")) Press("CloseAd");
  }
  void ExpectNoAdNotice() {
    EXPECT_EQ(Popup(), "AdUnavailable");
    Press("ConfirmBtn");
    EXPECT_EQ(Popup(), "None");
  }
};

TEST_F(VillageJourney, SwipesGoRoundTheRingBothWays) {
  Start();
  for (const char* view : {"Minigames", "Market", "Storage", "trapper", "Docks"}) {
    SwipeLeft();
    EXPECT_EQ(View(), view);
  }
  for (const char* view : {"trapper", "Storage", "Market", "Minigames", "Docks"}) {
    SwipeRight();
    EXPECT_EQ(View(), view);
  }
  EXPECT_EQ(Panel(), "None");
}

TEST_F(VillageJourney, TheArrowsTurnTheRingToo) {
  Start();
  Press("NextViewBtn");
  EXPECT_EQ(View(), "Minigames");
  Press("PreviousViewBtn");
  // The first press undoes the step to Minigames; this one goes backwards past the Docks to the
  // other end of the ring.
  Press("PreviousViewBtn");
  EXPECT_EQ(View(), "trapper");
}

TEST_F(VillageJourney, TheClockIsNeverMovedBeyondWhatItHolds) {
  Start();
  for (const char* command : {"skip 1e300", "away -1e12"}) {
    EXPECT_THROW(Send(command), std::runtime_error) << command;
    // The game is started again after each refused command, so that the next command, and Quit at
    // the end, have a game to talk to.
    Start();
  }
  Quit();
}

TEST_F(VillageJourney, CountdownsCatchUpWhenTheMachineHasSlept) {
  Start();
  Press("AdReadyBtn");
  WatchAd();
  SendRaid();
  ASSERT_EQ(TextAt("BoatSlot0/RaidBtn/Caption"), "05:00");
  ASSERT_THAT(TextAt("AdReady/CountdownBar/Countdown"), StartsWith("59:"));
  Skip(130);
  // Skipping 130 seconds takes 05:00 to 02:50 at most. The short wait brings it surely below that,
  // into the 02:40s, while the hour's countdown falls from 59 minutes to 57.
  Wait(1.5f);
  EXPECT_THAT(TextAt("BoatSlot0/RaidBtn/Caption"), StartsWith("02:4"));
  EXPECT_THAT(TextAt("AdReady/CountdownBar/Countdown"), StartsWith("57:"));
}

TEST_F(VillageJourney, GemsBuyABoatAndATrapAndTheirLackLeadsToTheShop) {
  StartWith(0, 60);
  Press("BoatSlot1/SorcererBtn");
  Press("ConfirmBtn");
  EXPECT_TRUE(CanPress("BoatSlot1/RaidBtn"));
  SwipeRight();
  for (const char* slot : {"TrapSlot1/TrapBtn", "TrapSlot2/TrapBtn"}) {
    Press(slot);
    EXPECT_EQ(Popup(), "BuyTrap");
    Press("ConfirmBtn");
  }
  // The boat and the second trap together cost 50 of the 60 gems. The remaining 10 do not pay for
  // a third trap, so confirming that purchase opens the shop instead.
  EXPECT_EQ(Panel(), "IAPShop");

  Restart();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(State().at("boatInventory").size(), 2u);
  EXPECT_EQ(State().at("trapInventory").size(), 2u);
}

TEST_F(VillageJourney, GoldUnlocksAWorldOnTheMap) {
  StartWith(100, 0);
  Press("MAP");
  Press("World_1/SelectBtn");
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(State().at("unlockedMaps").size(), 2u);
  // The first press bought the world for 80 gold; now that it is unlocked, a press has no purchase
  // left to make.
  Press("World_1/SelectBtn");
  EXPECT_EQ(Panel(), "None") << "no raid is being prepared";
  Press("MapPanel/BackBtn");
  SwipeLeft();
  EXPECT_EQ(View(), "Minigames");
}

TEST_F(VillageJourney, AWeekOfDailyRewardsEndsWithOdinsChest) {
  Start();
  for (int day = 0; day < 6; ++day) {
    const bool premium = day == 1;
    Press("DailyRewardBtn");
    ASSERT_EQ(Popup(), "DailyRewardSmall");
    Tap(premium ? kPremiumChest : kNormalChest);
    if (premium) WatchAd();
    EXPECT_EQ(LastDailyReward().at("isClaimed"), true);
    EXPECT_EQ(LastDailyReward().at("isPremium"), premium);
    Press("DismissBtn");

    // Once the day's chest is claimed, the same button shows the big popup, whose reward cannot be
    // confirmed before the seventh day.
    Press("DailyRewardBtn");
    EXPECT_EQ(Popup(), "DailyRewardBig");
    EXPECT_FALSE(CanPress("ConfirmBtn"));
    Press("DismissBtn");
    // Odd days pass with Skip and even days with Away, so the week must advance under both.
    day % 2 ? Skip(kDay) : Away(kDay);
  }
  Press("DailyRewardBtn");
  ASSERT_EQ(Popup(), "DailyRewardBig");
  Press("ConfirmBtn");
  EXPECT_EQ(State().at("curDailyRewardsRolled").size(), 7u);
  EXPECT_EQ(LastDailyReward().at("isClaimed"), true);
  EXPECT_EQ(LastDailyReward().at("isPremium"), false);
}

TEST_F(VillageJourney, AVideoPaysOneGemAnHour) {
  StartWith(0, 0);
  for (const int gems : {1, 2}) {
    Skip(kHour);
    Press("AdReadyBtn");
    WatchAd();
    EXPECT_EQ(Gems(), gems);
    // The hour has only just begun again, so this press must not bring up another ad.
    Press("AdReadyBtn");
    EXPECT_FALSE(Look().at("ad"));
  }
}

TEST_F(VillageJourney, ARaidThatEndsWhileTheGameIsClosedLeavesANotification) {
  Start();
  SendRaid();
  Restart(60);
  EXPECT_THAT(TextAt("BoatSlot0/RaidBtn/Caption"), StartsWith("03:"));
  EXPECT_FALSE(CanPress("Notification0Btn"));

  Restart(kHour);
  Wait(1);
  Press("Notification0Btn");
  EXPECT_EQ(Panel(), "ClaimLoot");
}

TEST_F(VillageJourney, TheSorcererTakesAVideoNearTheEndOfARaid) {
  StartWith(0, 0);
  SendRaid();
  // 100 of the raid's 300 seconds are left, and there are no gems to pay with.
  Away(200);
  Press("BoatSlot0/SorcererBtn");
  WatchAd();
  EXPECT_EQ(BoatState(), "Completed");
}

TEST_F(VillageJourney, EveryOfferSaysSoWhenThereIsNoVideo) {
  adsFill = false;
  StartWith(0, 0);
  Skip(kHour);
  Press("AdReadyBtn");
  ExpectNoAdNotice();

  Press("DailyRewardBtn");
  Tap(kPremiumChest);
  ExpectNoAdNotice();
  EXPECT_EQ(LastDailyReward().at("isClaimed"), false);

  SwipeLeft();
  Press("QUESTS");
  Press("ShuffleBtn");
  ExpectNoAdNotice();
  Press("PanelBack");
  // Back to the Docks, where SendRaid finds its boat.
  SwipeRight();

  SendRaid();
  Away(200);
  Press("BoatSlot0/SorcererBtn");
  ExpectNoAdNotice();
  EXPECT_EQ(BoatState(), "Started");

  // Together with the 200 seconds above this passes the raid's 300, so the boat's button now leads
  // to the loot.
  Skip(200);
  Press("BoatSlot0/RaidBtn");
  Tap({0, -10.5f}, 2);
  Press("DuplicateBtn");
  ExpectNoAdNotice();
  // None of the refused offers may have paid out.
  EXPECT_EQ(Gems(), 0);
}

}  // namespace
}  // namespace brinewick
