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
  /// Whether the moving selector lies well inside the zone that pays a point, for a hit, or well clear of every zone:
  /// far enough that a frame's move cannot change which.
  bool Aimed(bool hit) const {
    const Json& meter = Look().at("meter");
    if (meter.is_null() || !meter.at("moving")) return false;
    const float power = meter.at("power");
    const float reach = meter.at("width").get<float>() / 2 + kFrameMove;
    const Json& points = meter.at("zones").at(0);
    const float from = points.at(0), to = points.at(1);
    return hit ? from + reach <= power && power <= to - reach : power + reach <= from || to <= power - reach;
  }
  /// Waits a frame at a time for the selector to come where it should, and taps.
  void DrinkAt(bool hit) {
    for (int frame = 0; frame < 20 * 60 && !Aimed(hit); ++frame) Wait(1.0F / 60);
    ASSERT_TRUE(Aimed(hit)) << "The selector never came " << (hit ? "into" : "clear of") << " the zones";
    Tap({0, -5});
  }
  /// Taps as the selector crosses the zone that pays, then as it is clear of them, and so on. Gives the score.
  int Drink(int taps) {
    for (int tap = 0; tap < taps; ++tap) DrinkAt(tap % 2 == 0);
    return Score();
  }
  /// More than the selector moves in a frame, at its fastest.
  static constexpr float kFrameMove = 0.03F;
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
  ASSERT_EQ(score, 4) << "Each tap on the zone is a drink, and none of those beside it";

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
  ASSERT_EQ(Drink(7), 4);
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
  ASSERT_EQ(Drink(7), 4);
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
