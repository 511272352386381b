/*
 * Checks what hangs on dates and waiting: daily rewards, special raids, the market and quests, and
 * with them the achievements. The suites are aliases of one fixture, so every test starts from a
 * new game. Time is moved by Wait, which runs frames, by Away, which pauses the engine meanwhile,
 * or by SetUtc, which sets the clock alone and is followed by a Restart here. A Restart reads the
 * saved state back, so what is checked after it has also been through the disk.
 */
#include <set>
#include <span>

#include "core/game_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using DailyRewardTest = GameTest;
using SpecialRaidTest = GameTest;
using MarketTest = GameTest;
using QuestTest = GameTest;
using AchievementTest = GameTest;
using Type = DailyRewardType;

TEST_F(DailyRewardTest, AWeekClimbsThroughItsTiersToAChest) {
  std::vector<Type> days;
  for (int day = 0; day < 14; ++day) {
    days.push_back(Game().TryRedeemCurDailyReward(false)->dailyRewardType);
    // A second claim on the same day returns null.
    EXPECT_FALSE(Game().TryRedeemCurDailyReward(false));
    Wait(kDay);
  }
  // The first three days and the next two come in a random order within their group, so those are
  // compared unordered.
  for (const int monday : {0, 7}) {
    EXPECT_THAT(std::span(days).subspan(monday, 3), UnorderedElementsAre(Type::Food, Type::Gold, Type::Gem));
    EXPECT_THAT(std::span(days).subspan(monday + 3, 2), UnorderedElementsAre(Type::FoodPlus, Type::GoldPlus));
    // The sixth day differs between the weeks: food in the first, gold in the second.
    EXPECT_EQ(days[monday + 5], monday == 0 ? Type::FoodPlusPlus : Type::GoldPlusPlus);
    // Relies on the order of the enum, where Gorb and whatever is declared after it count as a
    // chest.
    EXPECT_GE(days[monday + 6], Type::Gorb);
  }
  EXPECT_EQ(Game().curDailyRewardWeek, 3);
}

TEST_F(DailyRewardTest, PremiumClaimsPayHalfAsMuchAgain) {
  // With 5 energy for every food, 190 energy comes to 38 units whichever food is drawn.
  for (auto& [code, food] : Catalogue::foodReference) food.energyValue = 5;
  const auto claim = [&](Type type) {
    Wait(kDay);
    // Fixes the week and overwrites the kind that was rolled, so that neither chance nor the
    // number of earlier claims changes the amounts.
    Game().curDailyRewardWeek = 2;
    Game().curDailyRewardsRolled.back()->dailyRewardType = type;
    return Game().TryRedeemCurDailyReward(true);
  };
  EXPECT_EQ(claim(Type::Gem)->ammount, 5);
  EXPECT_EQ(claim(Type::GoldPlus)->ammount, 135);
  claim(Type::FoodPlus);
  EXPECT_THAT(StackSizes(), ElementsAre(190 / 5));
  claim(Type::GorbSlot);
  EXPECT_EQ(Data().gorbInventorySize, 11);
  FillTheHouse();
  EXPECT_EQ(Catalogue::gorbReference.at(claim(Type::Gorb)->itemRef->SKUcode).homeworld, SKU::World_1);
  Game().DebugAddAllGorbsToSightedList();
  // With a full house and every Gorb already sighted, the claim still succeeds but carries no
  // item.
  EXPECT_FALSE(claim(Type::Gorb)->itemRef);
  // The first 5 gems are from the Gem claim, the other 8 from claims after it.
  EXPECT_EQ(Data().gems, 5 + 8);
}

TEST_F(DailyRewardTest, EachDayGrantsOnceWhateverTheClockDoes) {
  // A day that the clock was set back to is not a new one, nor is the latest day seen when the clock comes back to it.
  const std::pair<int, bool> kVisits[] = {{0, true},  {0, false}, {1, true},   {0, false}, {-40, false},
                                          {1, false}, {2, true},  {366, true}, {700, true}};
  // This is 23:59 UTC on 31 December 2030. Visit 1 therefore falls on 1 January 2031 and visit 366
  // on 1 January 2032, which have the same day of the year, so a day number without its year could
  // not tell them apart.
  const std::int64_t newYearsEve = UtcOf(2030, 12, 31) + kDay - 60;
  for (const auto& [day, isDue] : kVisits) {
    SetUtc(newYearsEve + day * kDay);
    Restart();
    QuestItem& quest = *Game().curQuests.front();
    EXPECT_EQ(!quest.redeemed, isDue) << day;
    EXPECT_EQ(Game().TryRedeemCurDailyReward(false) != nullptr, isDue) << day;
    EXPECT_EQ(Game().isLastSpecialRaidValid(), isDue) << day;
    // The rest uses up the day's raid, quest and reward, which is what the next visit to the same
    // day must find.
    if (!isDue) continue;
    Game().SaveCurSpecialRaidDay();
    Give(quest.requestItem, quest.requestAmmount);
    Game().TryRedeemQuest(quest);
    EXPECT_EQ(host->settings.GetInt("lastDailyRedeemedDay", 0), GameManager::CurDayOfYear());
  }
}

// A phone whose clock is put right, a week back or from a year ahead: nothing waits, or costs, more than when it began.
TEST_F(DailyRewardTest, AClockSetBackMakesNoWaitLongerThanItsRule) {
  const std::int64_t now = GameManager::CurTimestampInSecs();
  // The shorter span has to come first. The game goes on from the latest time it saw, so the
  // second pass must set the clock beyond what the first one reached.
  for (const std::int64_t setBack : {7 * kDay, 530 * kDay}) {
    SetUtc(now + setBack);
    Restart();
    // Everything from here to the reroll starts under the clock that runs ahead, and is measured
    // after it is set back.
    Game().AddGems(100);
    Game().AddGold(1000);
    Raid(SKU::World_0);
    Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {});
    Game().TryRedeemCurDailyReward(false);
    Game().OnRewardedAdSeen();
    Game().RerollPromos();

    SetUtc(now);
    Restart();
    // The game goes on from the latest time it saw, which the clock has not reached again.
    const std::int64_t gameNow = GameManager::CurTimestampInSecs();
    EXPECT_EQ(gameNow, now + setBack);
    EXPECT_EQ(FirstBoat().stampToComplete - gameNow, 300);
    EXPECT_LE(FirstTrap().stampToComplete - gameNow, GorbTools::MinMaxTrapSecs.second);
    EXPECT_EQ(Game().SecsToNextRewardedAd(), GorbTools::secsForNewAdAvailable);
    EXPECT_EQ(Game().SecsToMarketRefresh(), GorbTools::secsForMarketRefresh);
    const int gems = Data().gems;
    Game().TryCompleteRaidEarly(FirstBoat().UniqueID, false);
    // What is left is 300 seconds, which costs one gem. A wait measured from the clock itself
    // would be at least a week longer.
    EXPECT_EQ(gems - Data().gems, 1);
    // The reward of this game day was claimed before the clock was set back.
    EXPECT_FALSE(Game().TryRedeemCurDailyReward(false));
    Wait(GameManager::SecsToNextDay());
    EXPECT_TRUE(Game().TryRedeemCurDailyReward(false));
    Restart();
    EXPECT_TRUE(Game().IsCurDailyRedeemed());
  }
}

// A clock turned forth and back again pays what the latest time pays, once: in the background, or across restarts.
TEST_F(DailyRewardTest, AClockTurnedBackAndForthPaysNothingTwice) {
  Game().TryRedeemCurDailyReward(false);
  int claims = 0;
  // The first turn reaches a new day and claims it. The other 29 come to that same day again and
  // get nothing.
  for (int turn = 0; turn < 30; ++turn) {
    Away(kDay);
    if (Game().TryRedeemCurDailyReward(false)) ++claims;
    Away(-kDay);
  }
  EXPECT_EQ(claims, 1);

  // The game's time still stands at the day claimed in the loop above, ahead of the clock, so both
  // days tried below are new.
  const std::int64_t day = GameManager::CurTimestampInSecs() + kDay;
  claims = 0;
  for (int start = 0; start < 16; ++start) {
    SetUtc(day + start % 2 * kDay);
    Restart();
    if (Game().TryRedeemCurDailyReward(false)) ++claims;
  }
  EXPECT_EQ(claims, 2) << "one for each day that came, however often";

  Game().OnRewardedAdSeen();
  EXPECT_CALL(Village(), OnMenuAdCountdownFinished()).Times(1);
  for (int turn = 0; turn < 10; ++turn) {
    Away(3600);
    // The first turn ends the countdown and the ad is seen again, which starts another hour from
    // the latest time. Later turns only return to that time, so the village is told once.
    if (Game().SecsToNextRewardedAd() <= 1) Game().OnRewardedAdSeen();
    Away(-3600);
  }
}

// Set back, the game's time runs on as fast as time passes: a raid sent then takes its own wait, and costs by it.
TEST_F(DailyRewardTest, ARaidSentUnderAClockSetBackTakesItsOwnWait) {
  const std::int64_t now = GameManager::CurTimestampInSecs();
  Game().TryRedeemCurDailyReward(false);
  // The game keeps its own later time after this, so the raid's 300 seconds count from there and
  // not from the clock.
  SetUtc(now - 7 * kDay);
  Restart();
  Game().AddGems(10);
  Raid(SKU::World_0);
  EXPECT_EQ(FirstBoat().stampToComplete - GameManager::CurTimestampInSecs(), 300);
  const int gems = Data().gems;
  Game().TryCompleteRaidEarly(FirstBoat().UniqueID, false);
  EXPECT_EQ(gems - Data().gems, 1);
  Raid(SKU::World_0);
  // Completes the raid although the clock is still almost a week behind the game's time.
  Wait(300);
  EXPECT_EQ(FirstBoat().systemState, SystemState::Completed);
  EXPECT_FALSE(Game().TryRedeemCurDailyReward(false));
}

TEST_F(DailyRewardTest, TheNotificationTurnsReadyAfterMidnight) {
  for (const bool inBackground : {false, true}) {
    Game().TryRedeemCurDailyReward(false);
    EXPECT_CALL(Village(), SetDailyNotifSlot(0));
    inBackground ? Away(GameManager::SecsToNextDay()) : Wait(GameManager::SecsToNextDay());
    // Checks this pass's expectation and removes it, so that the call in one pass cannot satisfy
    // the other.
    testing::Mock::VerifyAndClearExpectations(&Village());
    EXPECT_FALSE(Game().curDailyRewardsRolled.back()->isClaimed);
  }
}

TEST_F(DailyRewardTest, AnOfferedRewardIsLeftAsItStandsOnReturnFromTheBackground) {
  // The village is a NiceMock, which lets unexpected calls pass in silence, so a call that must
  // not happen needs an explicit zero.
  EXPECT_CALL(Village(), SetDailyNotifSlot(testing::_)).Times(0);
  EXPECT_CALL(Village(), UpdatePermanentNotifsCountdown(EventType::DailyRewardReady, testing::_)).Times(0);
  const std::size_t rolled = Game().curDailyRewardsRolled.size();
  // The reward is left unclaimed throughout. Neither an hour away nor the change of day may roll
  // another or announce this one again.
  Away(3600);
  Away(GameManager::SecsToNextDay());
  EXPECT_EQ(Game().curDailyRewardsRolled.size(), rolled) << "rolls happen at start-up";
}

TEST_F(DailyRewardTest, TheGemAdComesBackAfterAnHourAlsoAcrossARestart) {
  Game().OnRewardedAdSeen();
  Restart();
  // Set after the Restart, because that replaces the mock. The expectation added below is newer
  // and is matched first, so the call at 3600 seconds goes to it and an earlier one fails here.
  EXPECT_CALL(Village(), OnMenuAdCountdownFinished()).Times(0);
  Wait(3599);
  EXPECT_CALL(Village(), OnMenuAdCountdownFinished()).Times(1);
  Wait(1);
}

TEST_F(SpecialRaidTest, ASequenceIsSevenKindsInSomeOrder) {
  using enum LootType;
  for (int i = 0; i < 7; ++i) Game().GenerateNewSpecialMap();
  Restart();
  EXPECT_THAT(Game().RolledSpecialMaps, UnorderedElementsAre(Gold, Gold, Gold, Gold, Gorb, Gems, Cosmetic));
  Raid(SKU::World_Special_Gold_0);
  // Going on the special raid uses up the whole sequence, not one entry of it.
  EXPECT_THAT(Game().RolledSpecialMaps, SizeIs(0));
  EXPECT_FALSE(Game().isLastSpecialRaidValid());

  // Of these entries 200 reads as Gold and 203 as Cosmetic. The empty, non-numeric and unknown
  // ones are dropped without an error.
  host->settings.SetString("lastSpecialMaps", "200,,abc,-2,77,203,");
  // Restart replaces the settings with those in the file, so an unsaved change would be lost.
  host->settings.Save();
  Restart();
  EXPECT_THAT(Game().RolledSpecialMaps, ElementsAre(Gold, Cosmetic));
}

TEST_F(MarketTest, TheOfferOnlyShrinksForTwelveHours) {
  const PromoPtr gorb = Game().MarketPromoList.at(0);
  EXPECT_EQ(gorb->price, 7);
  Game().ConsumePromoItem(*gorb, ItemType::Gorb);
  // Consuming the same offer again takes nothing more away: 14 of the 15 remain.
  Game().ConsumePromoItem(*gorb, ItemType::Gorb);
  // One second short of 12 hours, which is 43200 seconds, so the shrunken list must come back as
  // it was.
  Wait(43199);
  Restart();
  EXPECT_THAT(Game().MarketPromoList, SizeIs(14));
  Wait(1);
  Restart();
  EXPECT_THAT(Game().MarketPromoList, SizeIs(15));

  // Adding the 12 hours to this stamp would overflow, yet the time left must come out positive.
  host->settings.SetString("lastPromoListStamp", std::to_string(INT64_MAX));
  EXPECT_GT(Game().SecsToMarketRefresh(), 0);
}

TEST_F(MarketTest, FoodTakesThePlaceOfCosmeticsOnceAllAreOwned) {
  // Ends because a cosmetic that has been added is no longer offered as not owned.
  for (SKU code; (code = Game().GetRandCosmeticNotOwned()) != SKU::None;) {
    Game().AddCosmeticToInventory(GorbTools::SKUToCosmeticType(code), code);
  }
  Game().RerollPromos();
  EXPECT_THAT(Game().MarketPromoList, SizeIs(15));
  EXPECT_EQ(Catalogue::foodReference.at(Game().MarketPromoList[1]->itemRef->SKUcode).foodType, FoodType::Trash);
}

TEST_F(QuestTest, ABountyIsPaidOnceAndSurvivesAReroll) {
  const QuestPtr quest = Game().curQuests[3];
  Give(quest->requestItem, quest->requestAmmount - 1);
  EXPECT_FALSE(Game().TryRedeemQuest(*quest));
  // The refusal logs two errors, which must be taken here or the fixture's destructor fails the
  // test.
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  // Together with the first gift this makes twice the amount asked, for example 9 + 11 for a
  // bounty of 10. The second claim is thus refused for being a repeat and not for want of food.
  Give(quest->requestItem, quest->requestAmmount + 1);
  EXPECT_TRUE(Game().TryRedeemQuest(*quest));
  EXPECT_FALSE(Game().TryRedeemQuest(*quest));
  EXPECT_EQ(Data().gems, 1);

  Game().TryRerollQuestsAfterAd();
  Restart();
  EXPECT_THAT(Game().curQuests, SizeIs(5));
  // The paid bounty stood at index 3 before the reroll and is kept at the front after it.
  EXPECT_TRUE(Game().curQuests[0]->redeemed);
}

TEST_F(QuestTest, BountiesComeFromEveryUnlockedWorld) {
  Data().unlockedMaps = {SKU::World_0, SKU::World_1, SKU::World_2};
  std::set<FoodType> families;
  std::set<int> amounts;
  // Ten rolls of five quests give 50 draws in which each family and amount has to turn up.
  for (int roll = 0; roll < 10; ++roll) {
    Game().DebugRollQuests();
    for (const QuestPtr& quest : Game().curQuests) {
      families.insert(Catalogue::foodReference.at(quest->requestItem).foodType);
      amounts.insert(quest->requestAmmount);
    }
  }
  // The set is sorted, so the families are listed in the order of their enum.
  EXPECT_THAT(families, ElementsAre(FoodType::Trash, FoodType::Green, FoodType::Meat));
  EXPECT_THAT(amounts, ElementsAre(6, 10, 20));
}

TEST_F(AchievementTest, ProgressIsCappedAndPaidOnce) {
  Data().raidsCompleted = 3;
  Game().UpdateAchievementsProgression(AchievementType::RaidsCompleted);
  EXPECT_EQ(Game().achievementList[3]->curProgress, 3);
  EXPECT_FALSE(Game().TryRedeemAchievement(Game().achievementList[3], false));
  Data().raidsCompleted = 600;
  Game().UpdateAchievementsProgression(AchievementType::All);
  // The goal asks for 500 raids, so 600 are shown as 500.
  EXPECT_EQ(Game().achievementList[10]->curProgress, 500);
  EXPECT_TRUE(Game().TryRedeemAchievement(Game().achievementList[10], false));
  Restart();
  EXPECT_FALSE(Game().TryRedeemAchievement(Game().achievementList[10], false));
  EXPECT_EQ(Data().gold, 2000);
}

TEST_F(AchievementTest, RewardFoodIsKeptEvenInAFullStorage) {
  // Ten different foods cannot share a stack, so they take ten slots. The reward then makes an
  // eleventh.
  for (int i = 0; i < 10; ++i) Give(SKU::Meat_0 + i, 1);
  Game().TryRedeemAchievement(Game().achievementList[1], true);
  EXPECT_THAT(Data().foodInventory, SizeIs(11));
}

}  // namespace
}  // namespace brinewick
