/*
 * Builds the drinker, its mug and its spills, and ties them to the game. Success or failure on the
 * meter calls the drinker component, whose triggers choose between a drinking and a spilling clip;
 * both fall back to waiting. At set moments the clips broadcast events through the drinker, and
 * the splash, the puddle and listeners elsewhere in the scene answer those. Each clip is written
 * as a table of poses, which is then split into one curve for each moving part.
 */
#include <span>

#include "core/items.h"
#include "graphics/gorb_sprite_handler.h"
#include "minigame/scene/scene_parts.h"

namespace brinewick::contest {
namespace {

using enum Ease;
using Drinker = DrinkingContestGorbAnimation;

constexpr float kScale = 1.45f;
/// The drinker leans about its belt, which is behind the table.
constexpr Vec2 kBelt{-0.6f, -1};
constexpr Vec2 kBeltToMiddle{0, 4.9f};
constexpr Vec2 kShoulder{1.25f, -1.55f};
constexpr Vec2 kMugHome{3.9f, -0.9f};
constexpr Vec2 kMugOffScreen{17.5f, kMugHome.y};
constexpr Vec2 kMugFallen{-2.8f, -1.7f};

/// Where everything is at one moment of a clip. Angles are in degrees.
struct Pose {
  // Seconds from the start of the clip. Poses must be in rising order, because the time of the
  // last one becomes the length of the clip.
  float time;
  Vec2 mug = kMugHome;
  float mugTurn = 0;
  float foam = 1;
  float arm = 0;
  float lean = 0;
  // How far the eyes are open: 0.12 is nearly shut, and above 1 they grow wide in both directions.
  float eyes = 1;
  Ease ease = InOutSine;
};

constexpr Pose kWaiting[] = {{0}, {.time = 1.3f, .lean = -1.5f}, {2.6f}};

// The foam is gone by 0.3, and the empty mug slides off to the right by 0.82. It is upright and
// full again at 0.83, while still off screen, so that a fresh mug seems to slide in by 1.1.
constexpr Pose kDrinking[] = {
    {0},
    {0.16f, {2.3f, 2.1f}, 50, 1, 40, 4, 0.12f, OutQuad},
    {0.3f, {1.5f, 2.8f}, 80, 0, 70, 7, 0.12f},
    {0.48f, {1.1f, 3.5f}, 102, 0, 92, 10, 0.12f},
    {0.6f, kMugHome, 0, 0, 0, -4, 0.12f, InQuad},
    {0.66f, kMugHome, 0, 0, 0, -2},
    {0.82f, kMugOffScreen, 0, 0, 18, 0, 1, InQuad},
    {0.83f, kMugOffScreen},
    {.time = 1.1f, .ease = OutCubic},
};

// Turns add up past a full circle: 450 is one turn and a quarter, so the mug lies on its side. It
// falls out of view at 2.45, and the jump to the right at 2.46 hides both the unwinding from 560
// to 0 and the refilling of the foam.
constexpr Pose kSpilling[] = {
    {0},
    {0.2f, {2.6f, 6.6f}, 85, 1, 95, 3, 1.15f, OutQuad},
    {0.28f, {1.6f, 8.4f}, 140, 0, 110, 10, 0.12f, Linear},
    {0.55f, {-1.2f, 11.6f}, 290, 0, 60, 7, 0.12f, OutQuad},
    {0.9f, kMugFallen, 450, 0, 0, -3, 0.12f, InQuad},
    {1.02f, {kMugFallen.x, kMugFallen.y + 0.8f}, 462, 0, 0, 0, 1.2f, OutQuad},
    {1.14f, kMugFallen, 450, 0, 0, 0, 1.2f, InQuad},
    {1.75f, kMugFallen, 450, 0, 0, 0, 1.2f},
    {1.87f, kMugFallen, 450, 0, 0, 8, 0.12f},
    {1.99f, kMugFallen, 456, 0, 0, -8, 0.12f},
    {2.11f, {kMugFallen.x, -2.4f}, 465, 0, 0, 7, 0.12f},
    {2.45f, {kMugFallen.x - 1, -23}, 560, 0, 0, -3, 1, InQuad},
    {.time = 2.46f, .mug = kMugOffScreen, .ease = Step},
    {.time = 2.85f, .ease = OutCubic},
};

/// What the clips move.
struct Puppet {
  Node& body;
  GorbSpriteHandler& view;
  Node& shoulder;
  Node& mug;
  Node& foam;
  SpriteRenderer& moustache;
  SpriteRenderer& wetFace;
};

Puppet BuildPuppet(Node& node) {
  Node& body = node.AddChild("Body", kBelt);
  GorbSpriteHandler& view = AddGorbView(body, kBeltToMiddle, kScale, kDrinker);
  auto gorb = std::make_shared<Gorb>(Guid{}, SKU::Gorb_0, "Drinker", GorbVariant::A, GorbState::None);
  gorb->headCosmetic = SKU::Cosmetic_Head_0;
  gorb->bodyCosmetic = SKU::Cosmetic_Body_7;
  view.SetAsGorb(gorb, false);
  // It sits on its tail, which would hide the guest beside it.
  Show(view.Part(GorbPart::Tail), false);

  Node& canvas = *view.Part(GorbPart::Head).GetNode().Parent();
  // The arm and its sleeve move under a new node at the shoulder, so that one rotation turns both
  // about that point.
  Node& shoulder = canvas.AddChild("Shoulder", kShoulder);
  view.Part(GorbPart::RightArm).GetNode().SetParent(shoulder);
  view.CosmeticRightArm->GetNode().SetParent(shoulder);
  const int overFace = view.CosmeticHead->sorting.order + 1;
  // The arm that lifts the mug passes in front of the cheek.
  for (SpriteRenderer* arm : {&view.Part(GorbPart::RightArm), view.CosmeticRightArm}) arm->sorting.order = overFace;

  // The mug hangs on the outer node and not on the body, so leaning does not carry it along. Its
  // path in the poses has to be matched to the arm and the lean by hand.
  Node& mug = AddSprite(node, "Mug", GetSprite("contest_mug"), kMugHome, kMug).GetNode();
  return {body,
          view,
          shoulder,
          mug,
          AddSprite(mug, "Foam", GetSprite("contest_foam"), {0, 1.3f}, kMug).GetNode(),
          AddSprite(canvas, "Moustache", GetSprite("contest_moustache"), {0.47f, -0.15f}, overFace),
          AddSprite(canvas, "WetFace", GetSprite("contest_wet_face"), {}, overFace)};
}

AnimationClip Through(const Puppet& puppet, std::span<const Pose> poses) {
  // Makes a curve from one value of each pose. std::invoke accepts a member pointer such as
  // &Pose::arm as well as a lambda, which the mug's coordinates need because they lie one level
  // deeper.
  const auto track = [poses](auto value) {
    Curve curve;
    for (const Pose& pose : poses) curve.keys.push_back({pose.time, std::invoke(value, pose), pose.ease});
    return curve;
  };
  AnimationClip clip(poses.back().time);
  clip.MoveX(puppet.mug, track([](const Pose& pose) { return pose.mug.x; }))
      .MoveY(puppet.mug, track([](const Pose& pose) { return pose.mug.y; }))
      .Rotate(puppet.mug, track(&Pose::mugTurn))
      .Scale(puppet.foam, track(&Pose::foam))
      .Rotate(puppet.shoulder, track(&Pose::arm))
      .Rotate(puppet.body, track(&Pose::lean))
      .Fade(puppet.moustache, {})
      .Fade(puppet.wetFace, {});
  // An eye that a pose leaves open goes on blinking.
  return clip.Drive(puppet.view, track(&Pose::eyes), [&view = puppet.view](float open) {
    for (const GorbPart eye : {GorbPart::RightEye, GorbPart::LeftEye}) {
      Node& node = view.Part(eye).GetNode();
      // An openness of 0.12 gives a scale of 1 by 0.12, a slit of full width, and 1.2 gives 1.2 by
      // 1.2. At about 1 the scale is left alone, so that it does not fight the blinking.
      if (!Approximately(open, 1)) node.SetScale({std::max(open, 1.f), open, 1});
    }
  });
}

void AddStates(Animator& animator, const Puppet& puppet, Drinker& drinker) {
  const auto waiting = animator.AddState(Through(puppet, kWaiting).Looping());
  // The moustache appears just after the foam has gone and fades while the next mug slides in. The
  // beer counts as drunk at 0.48, when the mug is tipped furthest.
  const auto drinking = animator.AddState(Through(puppet, kDrinking)
                                              .Fade(puppet.moustache, {{0.4f, 0}, {0.45f, 1}, {0.95f, 1}, {1.1f, 0}})
                                              .At(0.48f, [&drinker] { drinker.BroadcastGorbDrinkedBeer(); }));
  // The splash comes at 0.24, between the poses where the mug tips from 85 to 140 degrees and
  // loses its foam. The drop is told at 0.9, the time of the pose in which the mug first lands, so
  // the two must be changed together.
  const auto spilling = animator.AddState(Through(puppet, kSpilling)
                                              .Fade(puppet.wetFace, {{0.25f, 0}, {0.3f, 1}, {1.85f, 1}, {2.2f, 0}})
                                              .At(0.24f, [&drinker] { drinker.BroadcastGorbSplashedFace(); })
                                              .At(0.9f, [&drinker] { drinker.BroadcastGorbDroppedMugOfBeer(); }));
  // Triggers act from any state, so a reset or a new result need not wait for the running clip to
  // end.
  animator.AddTransition(Animator::State::Any, waiting, {Condition::Triggered(Drinker::kGameReset)});
  animator.AddTransition(Animator::State::Any, drinking, {Condition::Triggered(Drinker::kSuccess)});
  animator.AddTransition(Animator::State::Any, spilling, {Condition::Triggered(Drinker::kFail)});
  animator.AddTransitionAtEnd(drinking, waiting);
  animator.AddTransitionAtEnd(spilling, waiting);
}

void AddSpills(Node& node, Drinker& drinker) {
  SpriteRenderer& splash = AddSprite(node, "Splash", GetSprite("contest_splash"), {0, 5.2f}, kSplash);
  // Splash and puddle both end fully faded, which is the state that AddCue puts them in until they
  // are first played.
  drinker.OnGorbSplashedFace.Add(AddCue(node, AnimationClip(0.5f)
                                                  .Scale(splash.GetNode(), {{0, 0.4f}, {0.4f, 1.45f, OutCubic}})
                                                  .Fade(splash, {{0.25f, 1}, {0.5f, 0}})));
  SpriteRenderer& puddle = AddSprite(node, "Puddle", GetSprite("contest_puddle"), {-4.4f, -3}, kOnTable);
  drinker.OnGorbDroppedMugOfBeer.Add(AddCue(
      node,
      AnimationClip(2).Scale(puddle.GetNode(), {{0, 0.2f}, {0.7f, 1.1f, OutCubic}}).Fade(puddle, {{1.4f, 1}, {2, 0}})));
}

}  // namespace

Drinker& AddDrinker(Node& root, DrinkingContestGame& game) {
  Node& node = root.AddChild("Drinker");
  auto& animator = node.Add<Animator>();
  auto& drinker = node.Add<Drinker>(&animator);
  // The puppet is a temporary, so the clips may hold on to the nodes it refers to, but not to the
  // puppet itself.
  AddStates(animator, BuildPuppet(node), drinker);
  AddSpills(node, drinker);

  // The lambda drops the number that the meter sends with a success.
  game.Meter().OnSuccess.Add([&drinker](int) { drinker.PlayGorbDrinksBeer(); });
  game.Meter().OnFail.Add(drinker, &Drinker::PlayGorbFailsDrinkingBeer);
  game.OnStartDelayStarted.Add(drinker, &Drinker::PlayGameReset);
  return drinker;
}

}  // namespace brinewick::contest
