/*
 * Builds the crab out of sprites and gives its animator two states, a looping sidle and a jump. A
 * mug dropped by the drinker sets off the jump, which leads back into the sidle at its end, and
 * the start delay of a game resets the crab. The clips also tell the crab component when a jump
 * may be interrupted.
 */
#include "minigame/scene/scene_parts.h"

namespace brinewick::contest {
namespace {

using enum Ease;
using Crab = DrinkingContestCrabAnimation;

// The walker moves inside this node, so X 0 in the clips means home.
constexpr Vec2 kHome{-8, -3.2f};

/// What the clips move. The body jumps, and leaves its shadow with the walker.
struct Puppet {
  Node& walker;
  Node& body;
  std::vector<Node*> claws;

  AnimationClip& WaveClaws(AnimationClip& clip, const Curve& degrees) const {
    for (Node* claw : claws) clip.Rotate(*claw, degrees);
    return clip;
  }
};

Puppet BuildPuppet(Node& node) {
  Node& walker = AddSprite(node, "Shadow", GetSprite("contest_shadow"), {}, kOnTable).GetNode();
  Puppet puppet{walker, AddSortedGroup(walker, "Body", {}, kCrab), {}};
  AddSprite(puppet.body, "Shell", GetSprite("contest_crab"), {}, 1);
  for (const float side : {-1.f, 1.f}) {
    // The left shoulder is mirrored by its scale of -1, so one curve of degrees swings both claws
    // symmetrically.
    Node& shoulder = puppet.body.AddChild("Shoulder", {side, 0.9f}).SetScale({side, 1, 1});
    puppet.claws.push_back(&AddSprite(shoulder, "Claw", GetSprite("contest_claw"), {}, 0).GetNode());
  }
  return puppet;
}

AnimationClip Sidling(const Puppet& puppet) {
  AnimationClip clip(4);
  clip.Looping()
      .MoveX(puppet.walker, {{0.6f, 0}, {1.4f, -0.9f}, {2.8f, -0.9f}, {3.6f, 0}})
      .MoveY(puppet.body, Curve({{0, 0}, {0.2f, 0.06f}}, WrapMode::PingPong))
      .Rotate(puppet.body, {});
  return puppet.WaveClaws(clip, Curve({{0, -8}, {0.5f, 8}}, WrapMode::PingPong));
}

AnimationClip Jumping(const Puppet& puppet, Crab& crab) {
  // The share multiplies the X that the walker has at that moment, not the one it started from. It
  // reaches 0 at 0.7 seconds, just as the body touches down; the two small hops after that happen
  // at home.
  AnimationClip clip(1.3f);
  // It jumps from wherever it has got to, and lands at home.
  clip.Drive(puppet.walker, {{0, 1}, {0.7f, 0}},
             [&walker = puppet.walker](float share) { walker.SetX(walker.Position().x * share); })
      .MoveY(puppet.body,
             {{0, 0}, {0.35f, 4.6f, OutQuad}, {0.7f, 0, InQuad}, {0.82f, 0.5f, OutQuad}, {0.94f, 0, InQuad}})
      .Rotate(puppet.body, {{0, 0}, {0.66f, 360}})
      .At(0.7f, [&crab] { crab.CanInterruptJump(); });
  return puppet.WaveClaws(clip, Curve({{0, -30}, {0.1f, 16}}, WrapMode::PingPong));
}

}  // namespace

void AddCrab(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker) {
  Node& node = root.AddChild("Crab", kHome);
  const Puppet puppet = BuildPuppet(node);
  auto& animator = node.Add<Animator>();
  auto& crab = node.Add<Crab>(&animator);

  const auto sidling = animator.AddState(Sidling(puppet), [&crab] { crab.CanInterruptJump(); });
  // Interruption is barred with the jumping state and allowed again by the clip at 0.7 seconds, on
  // landing.
  const auto jumping = animator.AddState(Jumping(puppet, crab), [&crab] { crab.CannotInterruptJump(); });
  animator.AddTransition(Animator::State::Any, sidling, {Condition::Triggered(Crab::kGameReset)});
  animator.AddTransition(Animator::State::Any, jumping, {Condition::Triggered(Crab::kGorbDropsMugOfBeer)});
  animator.AddTransitionAtEnd(jumping, sidling);

  drinker.OnGorbDroppedMugOfBeer.Add(crab, &Crab::OnMugOfBeerDropped);
  game.OnStartDelayStarted.Add(crab, &Crab::GameReset);
}

}  // namespace brinewick::contest
