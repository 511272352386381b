/*
 * Assembles the contest's node tree and wires its parts together. The prizes and layouts come
 * first, then the game with its timers, meter and ads, then the saves and sounds that listen to
 * their events, and at last the views, which are given the same game object. The parts refer to
 * one another directly, so the order of construction matters.
 */
#include "minigame/contest_template.h"

#include "ads/video/video_ad_loader_and_player.h"
#include "audio/scene_audio_template.h"
#include "audio/sounds.h"
#include "engine/render/camera.h"
#include "foundation/bridges/gameplay_pause.h"
#include "foundation/gestures/tap_detector.h"
#include "foundation/screen_load/screen_load_components.h"
#include "minigame/application_watcher.h"
#include "minigame/scene/scene_parts.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {
namespace {

/// Everything under the clock's row, so that a thumb that misses the pause button spills nothing.
constexpr ScreenMargin kTouchBand{.Top = 13.5f, .Bottom = -21};
/// Short enough to reach the game-over menu while working on it.
constexpr float kDevelopmentGameSeconds = 40;

DrinkingContestGame& AddGame(Node& root, const ContestChallenges& challenges) {
  Node& node = root.AddChild("Game");
  auto& taps = node.Add<TapDetector>(kTouchBand);
  auto& startTimer = node.Add<CountdownTimer>();
  auto& gameTimer = node.Add<CountdownTimer>();
  // The meter keeps a bare pointer to the provider, so the challenges must outlive it. They sit on
  // the root, above this node.
  auto& meter = node.Add<PowerMeter>(&challenges.provider, ContestChallenges::kMeter);
  auto& game = node.Add<DrinkingContestGame>(startTimer, gameTimer, meter, &taps);
  // Read only in debug builds with the development switch on; otherwise a game keeps its 120
  // seconds.
  game.gameSettingsDev.roundDurationSeconds = kDevelopmentGameSeconds;
  game.VideoAdPlayer = &node.Add<VideoAdLoaderAndPlayer>();
  game.gorbPopupInstance = &MakePopup(root);
  return game;
}

// The game changes its figures in memory only, and this is what commits them. Winnings from an
// unfinished game are covered by the screen load, background and quit events. The doubled bonus
// needs a moment of its own because it is paid after the save at game over.
void SaveAtEveryExit(Node& root, DrinkingContestGame& game) {
  auto& application = root.Add<ApplicationWatcher>();
  auto& loads = root.Add<ScreenLoaderManagerListenerExposer>();
  for (Event<>* moment : {&game.OnGameOver, &game.OnBonusDoubled, &loads.OnScreenLoadStart, &application.OnBackground,
                          &application.OnQuit}) {
    moment->Add(game, [&game] { game.figures.CommitChanges(); });
  }
}

// The prize cues hang on the prizes, not on the claim. Zones are nested, so one claim can apply
// beer and gold together and set off both sounds.
void AddSounds(DrinkingContestGame& game, ContestChallenges& challenges) {
  const std::pair<Event<>*, const SFXEvent*> cues[] = {{&game.OnGameStarted, &sounds::kContestStart},
                                                       {&challenges.beer.OnPrizeApplied, &sounds::kContestHit},
                                                       {&challenges.gold.OnPrizeApplied, &sounds::kGoldGained},
                                                       {&challenges.gems.OnPrizeApplied, &sounds::kGemsGained},
                                                       {&game.Meter().OnFail, &sounds::kContestMiss},
                                                       {&game.OnGameOver, &sounds::kContestGameOver},
                                                       {&game.OnBonusDoubled, &sounds::kGoldGained}};
  // The sound pointer is copied because `cue` refers into a local array that is gone by the time
  // the event fires.
  for (const auto& cue : cues) cue.first->Add([sound = cue.second] { sound->Play(); });
}

}  // namespace

void BuildContestScene(Node& root) {
  AddContestMusic(root);
  UnpauseWhenLoaded(root);
  root.AddChild("Camera").Add<Camera>();

  auto& challenges = root.Add<ContestChallenges>();
  DrinkingContestGame& game = AddGame(root, challenges);
  SaveAtEveryExit(root, game);
  AddSounds(game, challenges);

  // The drinker is built first because the hall, the crab and the HUD are each handed it.
  DrinkingContestGorbAnimation& drinker = contest::AddDrinker(root, game);
  contest::AddHall(root, game, drinker);
  contest::AddCrab(root, game, drinker);
  contest::AddMeterView(root, game, challenges);
  contest::AddHud(root, game, drinker);
  contest::AddMenus(root, game);
}

}  // namespace brinewick
