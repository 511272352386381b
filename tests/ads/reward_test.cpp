/*
 * Tests how a reward's type and amount become a payment, from single handlers up to a video
 * watched to its end. Handlers are asked in turn until one takes the reward, and only then are the
 * listeners told. The tests of that order share one string that handlers and listeners both write
 * to.
 */
#include <cmath>
#include <limits>

#include "ads/ad_test.h"
#include "ads/rewards/reward_handling_manager.h"
#include "core/balance.h"
#include "foundation/bridges/persistent_data.h"

namespace brinewick {
namespace {

using RewardTest = AdTest;
using testing::ElementsAre;

struct NotingHandler : IAdRewardHandler {
  NotingHandler(char name, std::string type, std::string& asked) : name(name), type(std::move(type)), asked(asked) {}
  // Notes the question even when it declines.
  bool HandleReward(const std::string& rewardType, double) override {
    asked += name;
    return rewardType == type;
  }
  char name;
  std::string type;
  std::string& asked;
};

TEST_F(RewardTest, ACurrencyGetsTheWholePartOfASoundAmountUncappedButWithinAnInt) {
  // From 10 gems each time: 2.9 adds 2, a negative or non-finite amount adds nothing, and 1e300
  // stops at the largest int.
  const std::pair<double, int> cases[] = {
      {2.9, 12}, {-5, 10}, {NAN, 10}, {INFINITY, 10}, {2'000'000, 2'000'010}, {1e300, std::numeric_limits<int>::max()}};
  GameManager::Load();
  for (const auto& [amount, gems] : cases) {
    GameManager::Instance().gameData.gems = 10;
    EXPECT_TRUE(GemsAdRewardHandler().HandleReward("Gems", amount));
    EXPECT_EQ(GameManager::Instance().gameData.gems, gems) << amount;
  }
  EXPECT_FALSE(GemsAdRewardHandler().HandleReward("gems", 1));
}

TEST_F(RewardTest, TheGameOverBonusIsAddedToTheSavedGold) {
  const int gold = GameManager::Load().gameData.gold;
  CurrencyPersistentData purse;
  // The 15 is paid as it stands, not multiplied by the amount 2. Loading a new instance shows that
  // it was saved.
  EXPECT_TRUE(GameOverBonusAdRewardHandlerAsset(purse, 15, true).HandleReward("X Multiplier", 2));
  GameManager::DestroyInstance();
  EXPECT_EQ(GameManager::Load().gameData.gold, gold + 15);
}

TEST_F(RewardTest, FixedHandlersAreAskedFirstAndTheFirstTakerPays) {
  std::string asked;
  NotingHandler fixed('f', "Gold", asked), rival('r', "Gold", asked), late('l', "Gems", asked);
  RewardHandlerCollection handlers({&fixed});
  // `rival` is added twice but must be asked once. Gold stops at `f`, Gems passes `f` and `r` to
  // reach `l`, and Fish is declined by all three, so no '!' follows it.
  for (auto* handler : {&rival, &late, &rival}) handlers.AddAdRewardHandler(handler);
  OnAdRewardHandledEvent handled;
  handled.Add([&](const std::string&, const std::string&, double) { asked += "! "; });

  for (const char* type : {"Gold", "Gems", "Fish"}) handlers.HandleOnAdRewarded("unit", type, 3, handled);
  EXPECT_EQ(asked, "f! frl! frl");
  EXPECT_THAT(log.Take(LogType::Warning), ElementsAre("Nobody handled the reward type Fish with amount 3"));
}

TEST_F(RewardTest, TheManagerPaysThroughEnabledSubscribersAndTellsTheUnitsListeners) {
  std::string asked;
  NotingHandler idle('i', "Reward", asked), first('a', "Reward", asked), second('b', "Reward", asked);
  // Disabled, so its 'i' must not appear. `first` takes the reward before `second` is asked, and
  // the listener for the other unit stays silent.
  Scene().Add<RewardHandlerSubscriber>(std::vector<IAdRewardHandler*>{&idle}).SetEnabled(false);
  Scene().Add<RewardHandlerSubscriber>(std::vector<IAdRewardHandler*>{&first, &second});
  auto& player = AddPlayer();
  for (const std::string& unit : {player.RequestedVideoAdUnit(), std::string("another")}) {
    Scene()
        .Add<FilteredVideoAdRewardHandledListener>(VideoAdUnit{unit})
        .OnAdRewardHandled.Add([&](const std::string&, const std::string&, double) { asked += '!'; });
  }
  player.RequestPlay(Units::AD_UNIT_ID_TEST_AD);
  WatchToTheEnd();
  EXPECT_EQ(asked, "a!");
}

}  // namespace

}  // namespace brinewick
