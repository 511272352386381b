/*
 * Walks the tutorial's chain of steps from start to end, and checks that lifting a control above a
 * shield lets presses through to it. The first part needs only the state itself, the second a
 * scene with colliders.
 */
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "tutorial/cur_sorted_elements.h"
#include "tutorial/steps.h"

namespace brinewick {
namespace {

TEST(TutorialState, WalksTheWholeChainAndStopsAtItsEnd) {
  TutorialState state;
  int steps = 0, bubbles = 0, rewards = 0;
  do {
    ++steps;
    bubbles += state.isNextStepWithBubbleTouch();
    rewards += state.IsNextStepWithAchievementClaim();
  } while (state.StepForward(VillageMode::Docks));
  EXPECT_EQ(steps, 44);
  EXPECT_EQ(bubbles, 11);
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(state, (TutorialState{TutorialType::Raid, 2, 8}));
}

TEST(TutorialState, StaysPutAwayFromTheDocksAndOffTheChain) {
  for (const TutorialState start : {TutorialState{TutorialType::Trap, 0, 11}, {TutorialType::None}}) {
    TutorialState state = start;
    // True although nothing moved: false is kept for the end of the chain.
    EXPECT_TRUE(state.StepForward(VillageMode::trapper));
    EXPECT_EQ(state, start);
  }
}

using Lifting = EngineTest;

TEST_F(Lifting, AControlTakesPressesOnlyWhileItIsLifted) {
  Node& panel = Engine::Get().Root().AddChild("Panel");
  panel.Add<SortingGroup>(Sorting{SortingLayer::Panel, 0});
  const BoxCollider& control = panel.AddChild("Control").Add<BoxCollider>();
  BoxCollider& shield = Engine::Get().Root().AddChild("Shield").Add<BoxCollider>();
  // Lies above the panel at the same place, so it takes the press until the control is lifted.
  shield.sorting = {SortingLayer::Overlay, 0};

  CurSortedElements lifted;
  // A second round shows that reverting leaves the control ready to be lifted again.
  for (int round = 0; round < 2; ++round) {
    lifted.CacheComponentInfoAndSort(control.GetNode());
    EXPECT_EQ(Engine::Get().input.ColliderAt({}), &control);
    lifted.RevertAllComponentSortings();
    EXPECT_EQ(Engine::Get().input.ColliderAt({}), &shield);
  }
}

}  // namespace
}  // namespace brinewick
