/*
 * Builds what lies over the scene during a contest: clock, score, start countdown, closing words
 * and currency counters. Each part has its own node and subscribes to events of the game, its
 * timers or the drinker, so the parts do not call one another. Clock and score share one way of
 * popping in and out, driven by a shown flag; the clock adds an urgent state between the two.
 * Numbers reach the screen either through timer ticks or through observers of shared figures.
 */
#include "audio/sounds.h"
#include "foundation/countdowns/countdown_companions.h"
#include "foundation/variables/variable_observers.h"
#include "minigame/scene/scene_parts.h"
#include "views/contest_words.h"
#include "views/currency_bar.h"

namespace brinewick::contest {
namespace {

using enum Ease;

// Sets both when the clock starts to pulse and when its ticks become audible, so sight and sound
// change together.
constexpr float kUrgentSeconds = 10;
constexpr float kRowY = 15.7f;
// Menus use orders 10 and 20 in this same layer, so 60 keeps the currencies in view above an open
// menu.
constexpr Sorting kOverMenus{SortingLayer::Panel, 60};

/// The states of something that pops up while a game runs.
struct Popping {
  Animator::State entering;
  Animator::State leaving;
};

// Adds a cycle of hidden, entering, leaving and hidden again. The node given here is switched off
// while hidden, so callers keep the animator on its parent, which stays active. The two middle
// states are returned so that a caller can put more between them, as the clock does.
Popping AddPopping(Animator& animator, Node& node) {
  constexpr AnimatorParameter kShown = GameplayUIAnimation::kGameplayUIShown;
  const auto hidden = animator.AddState(AnimationClip().Active(node, {{0, false}}));
  const Popping states{
      animator.AddState(AnimationClip(0.3f).Active(node, {{0, true}}).Scale(node, {{0, 0}, {0.3f, 1, OutBack}})),
      animator.AddState(AnimationClip(0.3f).Scale(node, {{0, 1}, {0.3f, 0, InBack}}))};
  animator.AddTransition(hidden, states.entering, {Condition::Is(kShown, true)});
  animator.AddTransition(states.entering, states.leaving, {Condition::Is(kShown, false)});
  animator.AddTransitionAtEnd(states.leaving, hidden);
  return states;
}

void ShowWhilePlaying(DrinkingContestGame& game, GameplayUIAnimation& animation) {
  game.OnGameStarted.Add(animation, &GameplayUIAnimation::Show);
  // Hiding at the start delay as well as at game over clears what a game replaced by a retry has
  // left on screen.
  game.OnStartDelayStarted.Add(animation, &GameplayUIAnimation::Hide);
  game.OnGameOver.Add(animation, &GameplayUIAnimation::Hide);
}

void ShowTicks(CountdownTimer& timer, Text& text, std::unique_ptr<TimeFormatter> formatter) {
  auto& ui = text.GetNode().Add<CountdownTimerUI>(&text, std::move(formatter));
  timer.OnTick.Add(ui, &CountdownTimerUI::UpdateText);
}

void AddClock(Node& hud, DrinkingContestGame& game) {
  using Clock = GameCountdownTimerAnimation;
  Node& node = hud.AddChild("Clock", {0, kRowY});
  Node& face = AddPill(node, "Face", {}, {7.2f, 2.7f}, kHud, palette::kInk).GetNode();
  AddSprite(face, "Hourglass", GetSprite("contest_hourglass"), {-2.15f, 0}, kHud + 1);
  Text& time = AddLabel(face, "TimeTxt", "", {0.85f, 0}, {4.4f, 2.4f}, kHud + 1, Caption(78));
  ShowTicks(game.GameCountdownTimer(), time, std::make_unique<ClockLikeTimeFormatter>());

  auto& animator = node.Add<Animator>();
  const Popping states = AddPopping(animator, face);
  // One pulse a second: the pill swells and turns red within 0.1 seconds, then is back to ink by
  // 0.9.
  const auto urgent =
      animator.AddState(AnimationClip(1)
                            .Looping()
                            .Scale(face, {{0, 1}, {0.1f, 1.14f, OutQuad}, {0.5f, 1}})
                            .Tint(*face.GetRenderer(), palette::kInk, palette::kRed, {{0, 0}, {0.1f, 1}, {0.9f, 0}}));
  // The pulse can be cut off at any shade of red, so this state of no length puts the ink back
  // before the clock shrinks away.
  const auto calming = animator.AddState(AnimationClip().Tint(*face.GetRenderer(), palette::kInk, palette::kInk, {}));
  // The extra half second gives slack to ticks that are not exact: a remaining time of 10.02
  // already counts as ten, while 11 does not.
  animator.AddTransitionAtEnd(states.entering, urgent, {Condition::Less(Clock::kRemainingTime, kUrgentSeconds + 0.5f)});
  animator.AddTransition(urgent, calming, {Condition::Is(Clock::kGameplayUIShown, false)});
  animator.AddTransitionAtEnd(calming, states.leaving);

  auto& clock = node.Add<Clock>(&animator);
  game.GameCountdownTimer().OnTick.Add(clock, &Clock::Tick);
  ShowWhilePlaying(game, clock);

  // The timer of an abandoned game runs on until the next one starts, and must do so in silence.
  auto& ticking = node.Add<CountdownTimerSounds>(
      game.GameCountdownTimer(), &sounds::kTimeUp,
      std::vector<SFXEventPlaybackRange>{{{1, kUrgentSeconds}, &sounds::kCountdownUrgentTick}});
  game.OnStartDelayStarted.Add([&ticking] { ticking.SetEnabled(false); });
  game.OnGameStarted.Add([&ticking] { ticking.SetEnabled(true); });
}

void AddScore(Node& hud, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker) {
  Node& node = hud.AddChild("Score", {-7.4f, kRowY});
  Node& face = AddPill(node, "Face", {}, {5.2f, 2.2f}, kHud, palette::kInk).GetNode();
  Node& mug = AddSprite(face, "Mug", GetSprite("contest_mug_icon"), {-1.7f, 0.1f}, kHud + 1).GetNode();
  Text& score = AddLabel(face, "ScoreTxt", "", {0.8f, 0}, {2.8f, 2}, kHud + 1, Caption(76));
  face.Add<UpdateTextOnSharedIntChange>(&game.figures.score, &score);
  // 1.35 is the resting size of the mug. The cue starts and ends there, and since AddCue samples
  // the end, the icon has that size before the first beer too.
  drinker.OnGorbDrinkedBeer.Add(
      AddCue(node, AnimationClip(0.4f).Scale(mug, {{0, 1.35f}, {0.12f, 1.7f, OutQuad}, {0.4f, 1.35f}})));

  auto& animator = node.Add<Animator>();
  AddPopping(animator, face);
  ShowWhilePlaying(game, node.Add<GameplayUIAnimation>(&animator));
}

Text& AddAnnouncement(Node& parent, std::string_view text, Vec2 at, float size) {
  return AddText(parent, "Txt", std::string(text), at, {.size = size, .box = {20, 0}, .wrap = false},
                 {.order = kAnnouncement})
      .Tinted(palette::kGold)
      .Outlined(palette::kInk);
}

void AddStartCountdown(Node& hud, DrinkingContestGame& game) {
  // This timer feeds three things: the text, the tick sounds and the pop of the number.
  CountdownTimer& timer = game.StartCountdownTimer();
  Node& node = hud.AddChild("StartCountdown", {0, kRowY});
  Text& number = AddAnnouncement(node, "", {}, 340);
  ShowTicks(timer, number, std::make_unique<RoundNumbersTimeFormatter>());
  node.Add<CountdownTimerSounds>(timer, nullptr, std::vector<SFXEventPlaybackRange>{{{1, 9}, &sounds::kCountdownTick}});

  Node& shown = number.GetNode();
  auto& animator = Animate(node, AnimationClip().Active(shown, {{0, false}}));
  // The clip switches the number off at 0.95, so with ticks a second apart each number is gone
  // just before the next pops in.
  const auto ticking = animator.AddState(AnimationClip(0.95f)
                                             .Active(shown, {{0, true}, {0.95f, false}})
                                             .Scale(shown, {{0, 0.3f}, {0.25f, 1, OutBack}, {0.95f, 0.85f}})
                                             .Fade(number, {{0.7f, 1}, {0.95f, 0}}));
  animator.AddTransition(Animator::State::Any, ticking, {Condition::Triggered(GameStartCountownAnimation::kTick)});
  auto& animation = node.Add<GameStartCountownAnimation>(&animator);
  // A tick raised by a reset must not pop the number, as the count has not begun, and at 0 there
  // is nothing left to count.
  timer.OnTick.Add([&animation](float remaining, bool causedByReset) {
    if (!causedByReset && remaining > 0) animation.Tick();
  });
  // Each game begins its delay with the timer wound back, whatever the last countdown had reached.
  game.OnStartDelayStarted.Add(timer, &CountdownTimer::ResetCountdownTimer);
}

void AddTimeUp(Node& hud, DrinkingContestGame& game) {
  Node& node = hud.AddChild("TimeUp");
  Node& words = AddAnnouncement(node, contest_words::kGameOver, {0, -12.5f}, 170).GetNode();
  // The words wait 0.25 seconds, pop to full size by 0.6 and vanish at 3. Ending on inactive
  // matters: AddCue samples that end, which keeps them hidden until the first game is over.
  game.OnGameOverDelayStarted.Add(AddCue(node, AnimationClip(3)
                                                   .Active(words, {{0, false}, {0.25f, true}, {3, false}})
                                                   .Scale(words, {{0.25f, 0}, {0.6f, 1, OutBack}})));
}

void AddCurrencies(Node& hud, DrinkingContestGame& game) {
  // The hall's menus are dimmed with ink, on which the see-through ink of the village would vanish.
  TopCurrencyPosSetter& bar = MakeCurrencyBar(hud, kOverMenus, palette::kNight);
  // Gold and gems are watched as shared figures, so a change made anywhere shows here without a
  // call from the game.
  hud.Add<UpdateTextOnSharedIntChange>(&game.figures.gold, bar.GoldTxt);
  hud.Add<UpdateTextOnSharedIntChange>(&game.figures.gems, bar.GemsTxt);
  // Each visit to the hall begins with the counters at the edges of the screen.
  game.OnBeforeFirstRound.Add(bar, &TopCurrencyPosSetter::SnapToBorder);
}

}  // namespace

void AddHud(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker) {
  Node& hud = root.AddChild("Hud");
  AddClock(hud, game);
  AddScore(hud, game, drinker);
  AddStartCountdown(hud, game);
  AddTimeUp(hud, game);
  AddCurrencies(hud, game);
}

}  // namespace brinewick::contest
