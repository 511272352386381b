/*
 * Checks all that runs on the game's clock: routines, repeated calls, tweens, curves and
 * animators, and lastly the system timers, which follow the host's clock. The tests run a set
 * number of seconds or frames, so the expected values can be worked out exactly.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

using TimeTest = EngineTest;

// It never ends by itself, so its count shows how long its owner let it run.
Routine Count(int* count, Wait wait) {
  while (true) {
    co_await wait;
    ++*count;
  }
}

// The routine takes its step at 1 s, and activating the node again does not revive it. The calls
// come at 0, 1, 2 and 3 s, the third while the node is inactive.
TEST_F(TimeTest, DeactivationStopsRoutinesButNotCallsOrTweens) {
  auto& owner = Scene().AddChild("owner").Add<Component>();
  int routineSteps = 0;
  int calls = 0;
  owner.StartRoutine(Count(&routineSteps, WaitSeconds(1)));
  owner.CallRepeating(0, 1, [&] { ++calls; });
  TweenMoveX(owner.GetNode(), 6, 3);
  RunSeconds(1.5f);
  owner.GetNode().SetActive(false);
  RunSeconds(1);
  owner.GetNode().SetActive(true);
  RunSeconds(1);

  EXPECT_EQ(routineSteps, 1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(owner.GetNode().Position().x, 6);
}

TEST_F(TimeTest, ATimeScaleOfZeroHoldsGameTimeOnly) {
  auto& owner = Scene().Add<Component>();
  int game = 0;
  int real = 0;
  int frames = 0;
  owner.StartRoutine(Count(&game, WaitSeconds(1)));
  owner.StartRoutine(Count(&real, WaitRealSeconds(1)));
  owner.StartRoutine(Count(&frames, EndOfFrame()));
  Time::SetScale(0);
  RunSeconds(2);
  // Two real seconds are 120 frames, and the routine that waits for game time gets nowhere.
  EXPECT_EQ(std::tie(game, real, frames), std::tuple(0, 2, 120));
}

TEST_F(TimeTest, ATweenStartsAfterItsDelayFromWhereTheTargetThenIs) {
  Node& node = Scene().AddChild("node");
  std::string heard;
  TweenMoveX(node, 10, 1).WithDelay(1).WithEase(Ease::InQuad).OnStart([&] { heard += "start "; }).OnComplete([&] {
    heard += "end";
  });
  RunSeconds(0.5f);
  node.SetX(2);
  EXPECT_EQ(heard, "");
  RunSeconds(1);
  // Halfway through, InQuad has covered a quarter of the way from 2 to 10.
  EXPECT_NEAR(node.Position().x, 4, 1e-3);
  RunSeconds(0.5f);
  EXPECT_EQ(heard, "start end");

  const TweenId swing = TweenMoveX(node, 20, 1).PingPong().Id();
  RunSeconds(1.75f);
  CancelTween(swing);
  RunSeconds(1);
  // At 1.75 s the swing is on its way back, a quarter of the way from 10 to 20, and cancelling
  // leaves the node there.
  EXPECT_NEAR(node.Position().x, 12.5, 1e-3);
  EXPECT_FALSE(IsTweening(swing));
}

// Past the keys at 1 and 3, time 3.5 is held at 3, wraps to 1.5 or turns back to 2.5.
TEST(CurveTest, WrapsOutsideItsKeys) {
  for (const auto& [wrap, expected] : {std::pair{WrapMode::Clamp, 8}, {WrapMode::Loop, 2}, {WrapMode::PingPong, 6}}) {
    EXPECT_FLOAT_EQ(Curve({{1, 0}, {3, 8, Ease::Linear}}, wrap).Evaluate(3.5f), expected);
  }
}

TEST_F(TimeTest, AnAnimatorUsesUpItsTriggerRaisesEventsAndReturns) {
  constexpr AnimatorParameter kJump{"Jump"};
  Node& node = Scene().AddChild("crab");
  auto& animator = node.Add<Animator>();
  int steps = 0;
  int jumps = 0;
  const auto idle = animator.AddState(AnimationClip(1).Looping().At(0.5f, [&] { ++steps; }));
  const auto jump = animator.AddState(AnimationClip(1).MoveY(node, {{0, 0}, {1, 4, Ease::Linear}}), [&] { ++jumps; });
  animator.AddTransition(idle, jump, {Condition::Triggered(kJump)});
  animator.AddTransitionAtEnd(jump, idle);

  RunSeconds(2);
  EXPECT_EQ(steps, 2);
  animator.SetTrigger(kJump);
  // One frame takes the transition, and 30 more are half of the jump.
  RunFrames(31);
  EXPECT_NEAR(node.Position().y, 2, 1e-3);
  RunSeconds(3);
  EXPECT_EQ(animator.CurrentState(), idle);
  EXPECT_EQ(jumps, 1);
}

TEST_F(TimeTest, SystemTimersFireInOrderOnAWorkerThread) {
  std::vector<int> fired;
  const auto start = [&](int seconds) {
    return host->timers.Start(seconds * 1000LL, [&fired, seconds, main = std::this_thread::get_id()] {
      EXPECT_NE(std::this_thread::get_id(), main);
      fired.push_back(seconds);
    });
  };
  start(30);
  start(10);
  // The timer for 20 s is stopped before it is due, and the one for 40 s lies beyond the 35 s that
  // pass. Order follows the time due, not the order of starting.
  host->timers.Stop(start(20));
  start(40);
  host->AdvanceClock(35);
  EXPECT_THAT(fired, testing::ElementsAre(10, 30));
}

}  // namespace
}  // namespace brinewick
