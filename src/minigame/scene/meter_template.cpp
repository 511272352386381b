/*
 * Builds the contest's power meter and ties it to the events of the game, the meter and the
 * prizes. AddMeterView lays out an instruction card, the meter and the prizes that float off it as
 * siblings under one node, so that each can be shown or hidden alone. From then on handlers do the
 * work: some set triggers for an animator that moves the meter, others play cues on nodes which
 * that animator leaves alone. The handlers hold references to the nodes, which must therefore live
 * as long as the events can fire.
 */
#include "engine/tween/tween.h"
#include "minigame/meter/power_meter_ui.h"
#include "minigame/scene/scene_parts.h"
#include "views/contest_words.h"

namespace brinewick::contest {
namespace {

using enum Ease;

constexpr Vec2 kMeterAt{0, -11.2f};
constexpr Vec2 kBarSize{18, 2.2f};
constexpr Vec2 kMainPrizeAt{-5, -4.6f}, kLastExtraAt{3, -4.6f};
/// The middle of the frame's opening lies a little above that of the frame.
constexpr float kFrameY = -0.12f;

// Zones start at 10 and the selector at 20, which leaves ten orders for zones beneath it. The
// selector's pointer borrows kMedal, 21, and so lies just above it.
enum MeterOrder { kFrame, kBar, kZones = 10, kSelector = 20, kMedal, kIcon, kQuantity };

PrizeZoneUI& AddZone(Node& parent) {
  SpriteRenderer& zone = AddSliced(parent, "Zone", GetSprite("contest_zone"), {}, kBarSize, kZones);
  return zone.GetNode().Add<PrizeZoneUI>(zone);
}

PrizeUI& AddPrizeIcon(Node& parent, std::string name, Vec2 at) {
  Node& node = parent.AddChild(std::move(name), at);
  SpriteRenderer& medal = AddSprite(node, "Medal", nullptr, {}, kMedal);
  SpriteRenderer& icon = AddSprite(node, "Icon", nullptr, {}, kIcon);
  Text& quantity = AddLabel(node, "Quantity", "", {2.7f, 0}, {2.2f, 2}, kQuantity, Caption(72));
  return node.Add<PrizeUI>(icon, &medal, &quantity, IntFormatter("+{0}"));
}

/// Lets a copy of the prize float up from the selector each time it is paid.
void AddWinning(Node& view, const Node& selector, Prize& prize, float drift) {
  // The motion needs two nodes: this one takes the selector's x, and the clip moves its child. On
  // a single node the clip's MoveX track would overwrite that x.
  Node& start = view.AddChild("Winning");
  Node& node = AddSortedGroup(start, "Rising", {}, kQuantity);
  AddSprite(node, "Icon", prize.Image(), {}, 0);
  // A cue rests at its end, where this fade has reached 0, so the icon stays unseen until a prize
  // is paid.
  const auto rise = AddCue(node, AnimationClip(0.8f)
                                     .MoveX(node, {{0, 0}, {0.8f, drift, OutCubic}})
                                     .MoveY(node, {{0, 1}, {0.8f, 5, OutCubic}})
                                     .Scale(node, {{0, 0.4f}, {0.3f, 1.15f, OutBack}})
                                     .Fade(*node.GetSortingGroup(), {{0.55f, 1}, {0.8f, 0}}));
  prize.OnPrizeApplied.Add([&start, &selector, rise] {
    start.SetX(selector.Position().x);
    rise();
  });
}

/// What the clips move.
struct Puppet {
  Node& view;
  Node& pointer;
  Node& mainPrize;
  Node& lastExtra;

  /// At rest and on screen. A clip adds its own tracks, which override these.
  AnimationClip Clip(float length) const {
    const Curve one{{0, 1}};
    AnimationClip clip(length);
    clip.MoveX(view, {}).MoveY(view, {}).Active(view, {{0, true}});
    // Every clip built here writes these scales, even those it leaves at 1. One answer can cut
    // another short, and a pointer caught at 1.3 would otherwise keep that size.
    for (Node* node : {&view, &pointer, &mainPrize, &lastExtra}) clip.Scale(*node, one);
    return clip;
  }
};

// The meter goes from hidden to entering, through any number of answers, then to leaving and back
// to hidden. There is no idle state to return to: each answer ends at scale 1 and offset 0, so it
// can hold its last frame.
void AddStates(Animator& animator, const Puppet& puppet) {
  using Meter = PowerMeterAnimation;
  const Curve bump{{0, 1}, {0.12f, 1.3f, OutQuad}, {0.4f, 1}};
  const auto hidden = animator.AddState(AnimationClip().Active(puppet.view, {{0, false}}));
  const auto entering = animator.AddState(puppet.Clip(0.25f).MoveY(puppet.view, {{0, -11}, {0.25f, 0, OutBack}}));
  const auto leaving = animator.AddState(puppet.Clip(0.3f).MoveY(puppet.view, {{0, 0}, {0.3f, -12, InBack}}));
  const std::pair<AnimatorParameter, Animator::State> answers[] = {
      {Meter::kSelectorMovementStarted, animator.AddState(puppet.Clip(0.4f).Scale(puppet.pointer, bump))},
      {Meter::kOnlyMainPrizeSuccess, animator.AddState(puppet.Clip(0.4f).Scale(puppet.mainPrize, bump))},
      {Meter::kMultiplePrizesSuccess, animator.AddState(puppet.Clip(0.4f)
                                                            .Scale(puppet.mainPrize, bump)
                                                            .Scale(puppet.lastExtra, bump)
                                                            .Scale(puppet.view, {{0, 1}, {0.1f, 1.05f}, {0.3f, 1}}))},
      {Meter::kFail, animator.AddState(puppet.Clip(0.4f).MoveX(
                         puppet.view, {{0, 0}, {0.06f, -0.5f}, {0.16f, 0.4f}, {0.27f, -0.25f}, {0.4f, 0}}))}};

  const auto shown = Condition::Is(Meter::kPowerMeterShown, true);
  const auto notShown = Condition::Is(Meter::kPowerMeterShown, false);
  animator.AddTransition(hidden, entering, {shown});
  animator.AddTransition(entering, leaving, {notShown});
  animator.AddTransitionAtEnd(leaving, hidden);
  for (const auto& [trigger, answer] : answers) {
    animator.AddTransition(answer, leaving, {notShown});
    // An answer follows the entrance only when its 0.25 seconds are over, but it may interrupt
    // another answer at once. The inner loop also joins each answer to itself, so that a second
    // fail can shake the meter again.
    animator.AddTransitionAtEnd(entering, answer, {Condition::Triggered(trigger)});
    for (const auto& before : answers) animator.AddTransition(before.second, answer, {Condition::Triggered(trigger)});
  }
}

/// Takes the meter's place until the game starts.
void AddInstructions(Node& node, DrinkingContestGame& game) {
  Node& card = AddSortedGroup(node, "Instructions", {0, -1.6f}, kMeter);
  AddPlate(card, "Plate", {}, {19, 6}, 0, palette::kInk.WithAlpha(0.55f));
  AddLabel(card, "Tuto1", contest_words::kStopTheMarker, {0, 1.1f}, {17.5f, 1.8f}, 1, Caption(56));
  AddLabel(card, "Tuto2", contest_words::kBeatTheClock, {0, -1.1f}, {17.5f, 1.8f}, 1,
           {.size = 48, .color = palette::kSand});
  game.OnStartDelayStarted.Add([&card] {
    PopIn(card);
    card.SetActive(true);
  });
  game.OnGameStarted.Add([&card] { card.SetActive(false); });
}

/// A tap thumps the selector down where it stopped, and each round's zones grow out of their middles.
void AnswerTheRounds(DrinkingContestGame& game, Node& view, Node& selector) {
  // The animator scales the pointer but not the selector, so the two never write to the same node.
  // The pointer is a child of the selector and is squashed along with it.
  const auto thump =
      AddCue(selector, AnimationClip(0.3f).ScaleY(selector, {{0, 1}, {0.06f, 0.82f, OutQuad}, {0.3f, 1, OutBack}}));
  game.Meter().OnPowerSelectorStopped.Add([thump](float) { thump(); });
  game.OnRoundStarted.Add([&view] {
    // Looked up on each round, so that zones made since the last one are included.
    for (PrizeZoneUI* zone : view.GetAllInChildren<PrizeZoneUI>()) {
      Node& node = zone->GetNode();
      node.SetScale({0.2f, 1, 1});
      TweenScale(node, {1, 1, 1}, 0.22f).WithEase(OutBack);
    }
  });
}

}  // namespace

void AddMeterView(Node& root, DrinkingContestGame& game, ContestChallenges& challenges) {
  PowerMeter& meter = game.Meter();
  Node& node = root.AddChild("MeterView", kMeterAt);
  AddInstructions(node, game);

  Node& view = AddSortedGroup(node, "Meter", {}, kMeter);
  AddSliced(view, "Frame", GetSprite("contest_meter_frame"), {0, kFrameY}, {kBarSize.x + 2.3f, 4}, kFrame);
  SpriteRenderer& bar = AddSliced(view, "Bar", GetSprite("RoundedBand"), {}, kBarSize, kBar, palette::kInk);
  SpriteRenderer& selector = AddSliced(view, "Selector", GetSprite("contest_selector"), {}, {1, 2.8f}, kSelector);
  Node& pointer = AddSprite(selector.GetNode(), "Pointer", GetSprite("contest_pointer"), {0, 1.3f}, kMedal).GetNode();
  PrizeUI& mainPrize = AddPrizeIcon(view, "MainPrize", kMainPrizeAt);
  PrizeUI& lastExtra = AddPrizeIcon(view, "LastExtra", kLastExtraAt);
  auto& ui = view.Add<PowerMeterUI>(meter, PowerMeterUI::Parts{bar, selector, mainPrize, lastExtra, AddZone});
  ui.prizeZonesSortingOrderStart = kZones;
  ui.failColor = palette::kRed;
  // A prize that has no other beside it stands in the middle.
  meter.OnPowerSelectorMoveStarted.Add([&meter, &main = mainPrize.GetNode()](float) {
    // Beside another prize the main one stands at x -5. Alone it moves to (-5 + 3) / 2 = -1 rather
    // than 0, because its quantity is written 2.7 to the right of the icon.
    main.SetX(meter.PrizeZones().size() > 1 ? kMainPrizeAt.x : (kMainPrizeAt.x + kLastExtraAt.x) / 2);
  });

  // A sibling of the meter and not its child, since the hidden state switches the meter off and a
  // prize still rising would vanish with it.
  Node& winnings = AddSortedGroup(node, "Winnings", {}, kMeter);
  AddWinning(winnings, selector.GetNode(), challenges.beer, 0);
  // The drifts of 0, 2.2 and -2.2 fan the copies out, so that prizes paid together do not cover
  // each other.
  AddWinning(winnings, selector.GetNode(), challenges.gold, 2.2f);
  AddWinning(winnings, selector.GetNode(), challenges.gems, -2.2f);

  // It sits on the parent because its own hidden clip deactivates the meter, and it must keep
  // running to bring the meter back.
  auto& animator = node.Add<Animator>();
  AddStates(animator, {view, pointer, mainPrize.GetNode(), lastExtra.GetNode()});
  auto& animation = node.Add<PowerMeterAnimation>(&animator);
  game.OnGameStarted.Add(animation, &PowerMeterAnimation::Show);
  game.OnStartDelayStarted.Add(animation, &PowerMeterAnimation::Hide);
  game.OnGameOverDelayStarted.Add(animation, &PowerMeterAnimation::Hide);
  meter.OnPowerSelectorMoveStarted.Add([&animation](float) { animation.SelectorMoving(); });
  meter.OnSuccess.Add(animation, &PowerMeterAnimation::Success);
  meter.OnFail.Add(animation, &PowerMeterAnimation::Fail);
  meter.OnFail.Add(ui, &PowerMeterUI::SetFailColorToPrizeZones);
  AnswerTheRounds(game, view, selector.GetNode());
}

}  // namespace brinewick::contest
