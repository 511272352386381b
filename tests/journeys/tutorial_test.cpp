#include <algorithm>
#include <random>

#include "journeys/journey.h"
#include "journeys/layout_check.h"

namespace brinewick {
namespace {

constexpr int kStepCount = 44;

/// A new player who does only what the hand shows, or swipes and waits where the elder says so.
class Tutorial : public Journey {
 protected:
  using BeforeStep = std::function<void()>;

  Tutorial() { settings.clear(); }

  const Json& Step() const { return Look().at("tutorial"); }
  bool IsAt(const char* type, int loop, int step) const { return Step() == Json{type, loop, step}; }
  bool IsWaitingForBoat() const { return IsAt("Raid", 0, 3) || IsAt("Raid", 1, 3); }
  Vec2 Fingertip() const { return {Look().at("hand").at(0), Look().at("hand").at(1)}; }

  /// One deed must end the step.
  void PlayStep() {
    const Json step = Step();
    if (IsAt("Trap", 0, 0)) {
      SwipeRight();
    } else if (IsWaitingForBoat()) {
      Skip(40);
      Wait(3);
    } else {
      Tap(Fingertip(), 1.5F);
    }
    if (Step() == step) throw std::runtime_error("Stuck at " + step.dump());
  }

  /// Gives the number of steps that it took.
  int PlayToTheEnd(const BeforeStep& before = [] {}) {
    int steps = 0;
    for (; !Step().is_null(); ++steps) {
      before();
      if (!Step().is_null()) PlayStep();
    }
    return steps;
  }

  /// Checks how each step is laid out before taking it.
  void PlayLaidOut(const std::string& shape) {
    size = shape;
    Start();
    EXPECT_EQ(PlayToTheEnd([this] {
                ExpectLaidOut(Look(), HalfScreenOf(size), Step().dump());
                ExpectFingerSized(Look(), Step().dump());
              }),
              kStepCount);
  }

  void PlayTo(const char* type, int loop, int step) {
    while (!IsAt(type, loop, step)) PlayStep();
  }

  /// The village is the player's own now, and stays so.
  void ExpectFinished() {
    EXPECT_EQ(State().at("gorbInventory").size(), 2U);
    SwipeLeft();
    EXPECT_NE(View(), "Docks");
    Restart();
    EXPECT_TRUE(Step().is_null());
    EXPECT_EQ(State().at("gorbInventory").size(), 2U);
  }
};

TEST_F(Tutorial, TheHandLeadsThroughEveryStep) {
  Start();
  EXPECT_EQ(PlayToTheEnd(), kStepCount);
  ExpectFinished();
}

TEST_F(Tutorial, TheHandLeadsThroughEveryStepOnAWideScreenWithNoAds) {
  size = "768x1024";
  adsFill = false;
  Start();
  EXPECT_EQ(PlayToTheEnd(), kStepCount);
  ExpectFinished();
}

TEST_F(Tutorial, EveryStepIsLaidOutOnTheSmallestScreen) { PlayLaidOut("360x640"); }

TEST_F(Tutorial, EveryStepIsLaidOutOnATallPhone) { PlayLaidOut("1080x2340"); }

TEST_F(Tutorial, CanBeFinishedAfterAnHourAwayAtEveryStep) {
  Start();
  PlayToTheEnd([this] {
    Away(kHour);
    Wait(3);
  });
  ExpectFinished();
}

TEST_F(Tutorial, StrayTapsAndSwipesLeadNowhere) {
  Start();
  std::mt19937 dice(7);
  std::uniform_real_distribution<float> x(-11, 11), y(-19.5F, 19.5F);
  PlayToTheEnd([&] {
    // A stray tap may happen to be the right one.
    const Json step = Step();
    for (int i = 0; i < 25 && Step() == step; ++i) Tap({x(dice), y(dice)}, 0.1F);
    Wait(1.5F);
    if (Step().is_null() || IsAt("Trap", 0, 0)) return;
    const std::string view = View();
    SwipeLeft();
    EXPECT_TRUE(View() == view || IsAt("Trap", 0, 11) || IsAt("Raid", 2, 0)) << Step();
    Wait(1);
  });
  ExpectFinished();
}

TEST_F(Tutorial, OnlyWhatTheStepLiftsTakesTaps) {
  Start();
  PlayToTheEnd([this] {
    // Besides the bubble: one control, which may be of two parts, as a world and its banner are.
    const auto isControl = [](const Json& button) { return !button.at("path").get<std::string>().ends_with("Bubble"); };
    EXPECT_LE(std::ranges::count_if(Look().at("buttons"), isControl), 2) << Step();
  });
}

TEST_F(Tutorial, TheTrapperIsReachedTheLongWayRoundToo) {
  Start();
  PlayTo("Trap", 0, 0);
  for (int i = 0; i < 4; ++i) SwipeLeft();
  EXPECT_TRUE(IsAt("Trap", 0, 1));
  PlayToTheEnd();
}

// Past half of the wait the sorcerer works only for an ad, also at the elder's word. With none to be had, the notice
// is dismissed and the catch comes in its own time.
TEST_F(Tutorial, PastHalfTheWaitTheSorcererAsksForHisAdAlsoAtTheEldersWord) {
  adsFill = false;
  Start();
  PlayTo("Trap", 0, 7);
  const int half = State().at("trapInventory").at(0).at("remainingSecsToOfferAd").get<int>();
  Skip(half + 2);
  ASSERT_FALSE(Shows("CLAIM"));
  PlayStep();
  EXPECT_EQ(Popup(), "AdUnavailable");
  Tap(Fingertip());
  EXPECT_EQ(Popup(), "None");
  Skip(half);
  Wait(3);
  PlayToTheEnd();
  ExpectFinished();
}

TEST_F(Tutorial, TheNoticeOfNoAdCanBeDismissed) {
  adsFill = false;
  Start();
  PlayTo("Raid", 2, 8);
  Skip(200);
  Tap(Fingertip(), 2);
  ASSERT_EQ(Popup(), "AdUnavailable");
  Tap(Fingertip());
  EXPECT_EQ(Popup(), "None");
  SwipeLeft();
  EXPECT_EQ(View(), "Docks");
  Skip(200);
  Wait(3);
  ExpectFinished();
}

TEST_F(Tutorial, AnAdEndsTheLastRaid) {
  Start();
  PlayTo("Raid", 2, 8);
  Skip(200);
  Tap(Fingertip(), 2);
  ASSERT_TRUE(Look().at("ad"));
  Wait(8);
  const Json close = Look().at("buttons").at(0);
  Tap({close.at("x"), close.at("y")}, 2);
  ExpectFinished();
}

TEST_F(Tutorial, AVillageThatLostItsSettingsIsKept) {
  Prepare([](GameManager& game) {
    game.gameData.raidsCompleted = 12;
    game.gameData.gold = 345;
  });
  Start();
  EXPECT_TRUE(Step().is_null());
  Restart();
  EXPECT_EQ(Gold(), 345);
}

TEST_F(Tutorial, OffersItsOwnRaidOnADayThatASpecialRaidWasSent) {
  // 15 June, the day that the village was last sent on a special raid before it was begun anew.
  settings = {{"lastSpecialRaidDay", 166}};
  Start();
  EXPECT_EQ(PlayToTheEnd(), kStepCount);
  ExpectFinished();
}

class InterruptedTutorial : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(InterruptedTutorial, StartsAfreshAndCanBeFinished) {
  Start();
  for (int i = 0; i < GetParam(); ++i) PlayStep();
  Restart();
  EXPECT_EQ(PlayToTheEnd(), kStepCount);
}
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedTutorial, testing::Range(0, kStepCount));

}  // namespace
}  // namespace brinewick
