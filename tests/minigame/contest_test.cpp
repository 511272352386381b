/*
 * Plays the drinking contest in its real scene, frame by frame, and checks its phases, score,
 * rewards and looks. Each test finds the game in the loaded scene, waits until a state or a meter
 * position is reached, then taps or calls the game directly. The waiting helpers build on
 * RunUntil, so a wait is measured in frames. Scene and tests share one GameManager, which is
 * loaded before the scene and dropped after it.
 */
#include "core/game_manager.h"
#include "foundation/ui/game_button.h"
#include "graphics/gorb_sprite_handler.h"
#include "minigame/contest_animations.h"
#include "minigame/contest_template.h"
#include "minigame/drinking_contest_game.h"
#include "support/engine_test.h"
#include "views/currency_bar.h"
#include "views/minigame_menu.h"

namespace brinewick {
namespace {

using StartDelay = StartDelayDrinkingContestState;
using StartCountdown = StartCountdownContestState;
using Playing = PlayingRoundDrinkingContestState;
using SuccessCooldown = SuccessCooldownDrinkingContestState;
using FailCooldown = FailCooldownDrinkingContestState;
using GameOverDelay = GameOverDelayDrinkingContestState;
using GameOver = GameOverDrinkingContestState;

/// The real scene, with the timings of a release.
class ContestTest : public EngineTest {
 protected:
  ~ContestTest() override {
    // Dropping the engine hands what was won to the game data, as the quitting test relies on, so
    // the manager must still be there and goes second.
    engine.reset();
    GameManager::DestroyInstance();
  }

  void SetUp() override {
    // The game brings the texts and the catalogue.
    GameManager::Load();
    engine->AddScene("contest", BuildContestScene);
    engine->LoadScene("contest");
    RunFrames();
    game = Scene().GetInChildren<DrinkingContestGame>();
    // The tests count on release timings, such as the 120 seconds of a game, so a debug build must
    // not swap in its own.
    game->useDevSettingsOnDebugBuilds = false;
  }
  template <class State>
  bool In() const {
    return game->IsInState(State::Instance());
  }
  /// Gives the seconds that it took.
  float RunUntil(const std::function<bool()>& done) const {
    // The condition is asked before the first frame, so one that already holds gives 0 seconds.
    // One that never comes true ends in an error instead of an endless loop.
    int frames = 0;
    for (; !done(); ++frames) {
      if (frames > 10000) throw std::runtime_error("It never happened.");
      RunFrames();
    }
    return static_cast<float>(frames) * kFrame;
  }
  template <class State>
  float RunTo() const {
    return RunUntil([this] { return In<State>(); });
  }
  bool IsOnBeer() const {
    const PowerMeter& meter = game->Meter();
    // The first zone is the beer, and the others lie inside it, so a selector off this zone misses
    // every prize.
    return meter.PrizeZones()[0].IsSelectorOverlaping(meter.CurrentPower(), meter.PowerSelectorWidth());
  }
  void Aim(bool hit) const {
    RunUntil([&] { return In<Playing>() && IsOnBeer() == hit; });
  }
  void Play(bool hit) const {
    Aim(hit);
    Tap({0, 0});
  }
  /// The time is up in the next frame.
  void RunTimeOut() const {
    game->GameCountdownTimer().SetDurationSeconds(0.001f);
    game->GameCountdownTimer().StartCountdown();
  }
  void FinishWith(int score) const {
    RunTo<Playing>();
    game->AddPoint(score);
    RunTimeOut();
    RunTo<GameOver>();
    RunSeconds(0.2f);
  }
  MinigameMenu& Menu(std::string_view name) const {
    for (MinigameMenu* menu : Scene().GetAllInChildren<MinigameMenu>()) {
      if (menu->GetNode().Name() == name) return *menu;
    }
    throw std::runtime_error("No such menu.");
  }
  /// The game as it is, or as it was saved once it has been dropped.
  static GameData& Saved() {
    return (GameManager::HasInstance() ? GameManager::Instance() : GameManager::Load()).gameData;
  }

  DrinkingContestGame* game = nullptr;
};

TEST_F(ContestTest, EachPhaseTakesItsTime) {
  EXPECT_NEAR(RunTo<StartCountdown>(), 2, 0.05);
  Tap({0, 0});
  EXPECT_NEAR(RunTo<Playing>(), 3, 0.05);
  // The 120 seconds run on through the cooldowns: the hit costs 1 of them and the miss 3, and the
  // taps in the countdown and the cooldown shorten neither. The score ends at 1, since only the
  // hit pays.
  const double start = Time::Now();
  Play(true);
  EXPECT_NEAR(RunTo<Playing>(), 1, 0.05);
  Play(false);
  Tap({0, 0});
  EXPECT_NEAR(RunTo<Playing>(), 3, 0.08);
  RunTo<GameOverDelay>();
  EXPECT_NEAR(Time::Now() - start, 120, 0.05);
  EXPECT_NEAR(RunTo<GameOver>(), 3, 0.05);
  EXPECT_EQ(game->figures.score.Value(), 1);
}

TEST_F(ContestTest, ARetryBeatsTheEndOfTheTimeWhichBeatsATap) {
  for (const bool retry : {true, false}) {
    // All three wishes are made before a single frame runs, and the retry wins although it is
    // asked for last, so rank decides and not the order of the calls. The score of 0 shows that
    // the tap on the beer is dropped in both rounds.
    Aim(true);
    RunTimeOut();
    game->OnTap();
    if (retry) game->RequestRetry();
    RunFrames();
    EXPECT_TRUE(retry ? In<StartDelay>() : In<GameOverDelay>());
    EXPECT_EQ(game->figures.score.Value(), 0);
  }
  game->RequestRetry();
  RunTo<GameOver>();
  RunFrames(2);
  EXPECT_TRUE(In<GameOver>()) << "A retry during the last wait is dropped.";
}

TEST_F(ContestTest, CooldownsGiveWayToARetryAndToTheEndOfTheTime) {
  Play(true);
  ASSERT_TRUE(In<SuccessCooldown>());
  game->RequestRetry();
  RunSeconds(1);
  // This retry falls 1 second into the wait of 2. The full 2 seconds still follow it, so the wait
  // begins anew; otherwise about 1 would be left.
  game->RequestRetry();
  EXPECT_NEAR(RunTo<StartCountdown>(), 2, 0.05);
  Play(false);
  ASSERT_TRUE(In<FailCooldown>());
  EXPECT_EQ(game->figures.score.Value(), 0);
  RunTimeOut();
  RunFrames();
  EXPECT_TRUE(In<GameOverDelay>());
}

TEST_F(ContestTest, ATapIsJudgedWhereTheSelectorWasLastDrawn) {
  Aim(true);
  const auto sprites = Scene().GetAllInChildren<Renderer>();
  const Node& selector = (*std::find_if(sprites.begin(), sprites.end(), [](const Renderer* sprite) {
                           return sprite->GetNode().Name() == "Selector";
                         }))->GetNode();
  RunSeconds(0.4f);
  const float drawn = selector.Position().x;
  Press({0, 0});
  EXPECT_TRUE(game->Meter().IsPowerSelectorStopped());
  // The comparison is exact, so a selector moved on by even one frame at the press would fail it.
  RunFrames(2);
  EXPECT_EQ(selector.Position().x, drawn);
}

TEST_F(ContestTest, AGameIsSavedAndItsBonusDoublesOnce) {
  const int gold = Saved().gold;
  FinishWith(7);
  EXPECT_EQ(Saved().gold, gold + 10);
  game->OnRewardHandled();
  game->OnRewardHandled();
  EXPECT_EQ(Saved().gold, gold + 20);
  EXPECT_FALSE(game->DuplicateBtn->interactable);

  Tap({3.8f, -7.9f});
  // This reward arrives in the next game and pays nothing. The sum below tells it: 7 points bring
  // 10, doubled to 20, and 2 points bring 3, doubled to 6, which makes 26.
  game->OnRewardHandled();
  FinishWith(2);
  EXPECT_TRUE(game->DuplicateBtn->interactable);
  game->OnRewardHandled();
  EXPECT_EQ(Saved().gold, gold + 26);
  EXPECT_EQ(Saved().drinkingContestHighScore, 7);
  EXPECT_EQ(Saved().drinkingContestPlayCount, 2);

  Tap({3.8f, -7.9f});
  FinishWith(0);
  EXPECT_FALSE(game->DuplicateBtn->interactable) << "A video would double a bonus of nothing.";
}

TEST_F(ContestTest, GoingAwayPausesAndSavesAndSoDoesQuitting) {
  const int gems = Saved().gems;
  RunTo<Playing>();
  game->AddGem(1);
  engine->SetPaused(true);
  EXPECT_EQ(Saved().gems, gems + 1);
  engine->SetPaused(false);
  // The engine runs again but the game clock stands still: neither a second of frames nor the tap
  // moves it, and the tap leaves the phase alone.
  const double pausedAt = Time::Now();
  RunSeconds(1);
  Tap({0, -15});
  EXPECT_TRUE(Menu("PauseMenu").IsShown());
  EXPECT_TRUE(In<Playing>());
  EXPECT_EQ(Time::Now(), pausedAt);

  game->AddGem(1);
  // With the manager gone, Saved loads the game anew, so the second gem can only come from what
  // quitting stored.
  engine.reset();
  GameManager::DestroyInstance();
  EXPECT_EQ(Saved().gems, gems + 2);
}

TEST_F(ContestTest, TheHallAnswersTheCountTheRoundsAndTheTaps) {
  const auto named = [this](std::string_view name) -> Node& {
    for (const Renderer* sprite : Scene().GetAllInChildren<Renderer>()) {
      if (sprite->GetNode().Name() == name) return sprite->GetNode();
    }
    throw std::runtime_error("Nothing is so named.");
  };
  const auto views = Scene().GetAllInChildren<GorbSpriteHandler>();
  const Node& guest =
      *(*std::ranges::find_if(
            views, [](const GorbSpriteHandler* view) { return view->GetNode().Parent()->Name() == "Guest"; }))
           ->GetNode()
           .Parent();
  RunTo<StartCountdown>();
  RunSeconds(1);
  EXPECT_NE(guest.Rotation(), 0);

  RunTo<Playing>();
  const Node& zone = named("Zone");
  EXPECT_LT(zone.Scale().x, 0.5f);
  EXPECT_EQ(guest.Rotation(), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(zone.Scale().x, 1);

  const Node& selector = named("Selector");
  Play(true);
  RunSeconds(0.05f);
  EXPECT_LT(selector.Scale().y, 0.9f);
  RunSeconds(0.3f);
  EXPECT_EQ(selector.Scale().y, 1);

  // Coming back to the hall brings the counters back to the edges.
  auto& bar = *Scene().GetInChildren<TopCurrencyPosSetter>();
  bar.SetHidePos();
  game->SetEnabled(false);
  game->SetEnabled(true);
  EXPECT_FLOAT_EQ(bar.GemsGroup->Position().x, bar.GetBorderPosX());
}

TEST_F(ContestTest, TheDrinkerTellsWhatItsClipsShow) {
  auto& drinker = *Scene().GetInChildren<DrinkingContestGorbAnimation>();
  const Animator& crab = *Scene().GetInChildren<DrinkingContestCrabAnimation>()->GetNode().Get<Animator>();
  std::string story;
  drinker.OnGorbDrinkedBeer.Add([&] { story += "drank "; });
  drinker.OnGorbSplashedFace.Add([&] { story += "splashed "; });
  drinker.OnGorbDroppedMugOfBeer.Add([&] { story += "dropped"; });
  Play(true);
  Play(false);
  const auto calm = crab.CurrentState();
  RunSeconds(1.1f);
  EXPECT_EQ(story, "drank splashed dropped");
  EXPECT_NE(crab.CurrentState(), calm);
}

TEST_F(ContestTest, AMenuTakesOnePressAFrameAndOnlyWhileShown) {
  MinigameMenu& menu = Menu("HowToPlay");
  int presses = 0;
  // Of the five presses below two count: the first of the pair in one frame, even as the menu
  // still fades in, and the one in the frame after. Those before Show and after Dismiss are lost.
  const MinigameMenuInteractionFilter press(menu, [&] { ++presses; });
  press();
  menu.Show();
  RunFrames();
  EXPECT_TRUE(menu.IsAnimating());
  press();
  press();
  EXPECT_EQ(presses, 1);
  RunFrames();
  press();
  menu.Dismiss();
  RunSeconds(0.2f);
  press();
  EXPECT_EQ(presses, 2);
}

TEST_F(ContestTest, APausedGameStillSeesItsMenusFadeInAndOut) {
  MinigameMenu& menu = Menu("PauseMenu");
  const SortingGroup& group = *menu.Panel().GetSortingGroup();
  RunTo<Playing>();
  menu.Show();
  RunSeconds(0.06f);
  EXPECT_GT(group.opacity, 0.1f);
  EXPECT_LT(group.opacity, 0.9f);
  RunSeconds(0.1f);
  EXPECT_EQ(group.opacity, 1);

  // IsShown stays true while the menu fades out and turns false only once the fade is over.
  menu.Dismiss();
  RunSeconds(0.06f);
  EXPECT_LT(group.opacity, 0.9f);
  EXPECT_TRUE(menu.IsShown());
  RunSeconds(0.1f);
  EXPECT_FALSE(menu.IsShown());
}

}  // namespace
}  // namespace brinewick
