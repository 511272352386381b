#include "journeys/journey.h"

namespace brinewick {
namespace {

class Contest : public Journey {
 protected:
  static constexpr float kLoad = 2.5F;

  void SitDown() {
    GoTo("Minigames");
    Press("PLAY");
    Press("Drinking Contest");
    Press("ContestMenu/Panel/PlayBtn", kLoad);
    ASSERT_EQ(Look().at("scene"), "contest");
  }
  void ExpectTheGamesView() {
    ASSERT_EQ(Look().at("scene"), "village");
    EXPECT_EQ(View(), "Minigames");
  }
  /// The figure to the left of the clock.
  int Score() const {
    for (const Json& text : Look().at("texts")) {
      if (text.at("x") < -5 && text.at("y") > 14 && text.at("y") < 17)
        return std::stoi(text.at("text").get<std::string>());
    }
    throw std::runtime_error("No score is shown.");
  }
  /// Taps blindly, a little later in each round, and gives the number of hits.
  int Drink(int taps) {
    for (int tap = 0; tap < taps; ++tap) Tap({0, -5}, 3.1F + 0.13F * static_cast<float>(tap % 7));
    return Score();
  }
  void WaitForGameOver() {
    for (int second = 0; second < 130 && !CanPress("PlayAgainBtn"); second += 5) Wait(5);
    ASSERT_TRUE(CanPress("PlayAgainBtn"));
  }
};

TEST_F(Contest, AnEveningAtTheTableIsKeptAndTheRaidWaits) {
  Prepare(SendAGorbRaiding);
  Start();
  const int purse = Gold();
  SitDown();
  Wait(4.5F);
  const int score = Drink(7);
  ASSERT_GT(score, 0);
  ASSERT_LT(score, 7);

  Press("PauseBtn");
  Wait(150);
  Skip(kDay);
  Press("HowToPlayBtn");
  Press("UnderstoodBtn");
  Press("ResumeBtn");
  EXPECT_EQ(Score(), score);

  WaitForGameOver();
  const int bonus = score * 3 / 2;
  const int won = Gold();
  EXPECT_GE(won, purse + bonus);
  Press("DuplicateBtn");
  ASSERT_TRUE(Look().at("ad"));
  Wait(6);
  if (Look().at("ad")) Press("CloseAd");
  EXPECT_EQ(Gold(), won + bonus);
  Tap({3.4F, -3.1F});
  EXPECT_FALSE(Look().at("ad"));

  Press("PlayAgainBtn", 6);
  EXPECT_EQ(Score(), 0);
  WaitForGameOver();
  Press("GoHomeBtn", kLoad);
  ExpectTheGamesView();
  EXPECT_EQ(State().at("boatInventory").at(0).at("systemState"), "Completed");

  Restart();
  const Json state = State();
  EXPECT_EQ(state.at("gold"), won + bonus);
  EXPECT_EQ(state.at("drinkingContestHighScore"), score);
  EXPECT_EQ(state.at("drinkingContestPlayCount"), 2);
}

TEST_F(Contest, WithoutAVideoTheBonusStaysSingle) {
  adsFill = false;
  Start();
  SitDown();
  Wait(4.5F);
  ASSERT_GT(Drink(7), 0);
  WaitForGameOver();
  Press("DuplicateBtn");
  EXPECT_EQ(Popup(), "AdUnavailable");
}

TEST_F(Contest, NoVideoIsOfferedToDoubleABonusOfNothing) {
  Start();
  SitDown();
  WaitForGameOver();
  Press("DuplicateBtn");
  EXPECT_FALSE(Look().at("ad"));
  Press("PlayAgainBtn", 6);
  Wait(4.5F);
  ASSERT_GT(Drink(7), 0);
  WaitForGameOver();
  Press("DuplicateBtn");
  EXPECT_TRUE(Look().at("ad"));
}

TEST_F(Contest, TwentyRoundTripsLeaveTheVillageWorking) {
  Start();
  for (int trip = 0; trip < 20; ++trip) {
    SitDown();
    Wait(4.5F);
    Tap({0, -5});
    Away(5);
    Wait(kSettle);
    Press("QuitBtn");
    Press("ConfirmQuitBtn", kLoad);
    ExpectTheGamesView();
  }
  GoTo("Docks");
  Press("BoatSlot0/RaidBtn");
  EXPECT_TRUE(Look().at("map"));
}

}  // namespace
}  // namespace brinewick
