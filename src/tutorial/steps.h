#pragma once

#include <optional>
#include <span>

#include "engine/math.h"
#include "tutorial/tutorial_state.h"

namespace brinewick {

/// How much of the elder shows, and so where he stands beside his bubble.
enum class ElderPose { Standing, BigHead, Aside };

/// What the elder says, and where.
struct StepSpeech {
  /// The number of the text within the step's chapter.
  int text;
  float y;
  ElderPose pose;
  /// Whether the screen is dimmed behind him and the step's target.
  bool dims = false;
};

struct HandPose {
  Vec2 at;
  /// In degrees; at 0 the finger points up.
  float rotation;
};

/// What the player is asked to touch. All but the first three are controls of the game, lifted above the tutorial.
enum class StepTarget {
  Bubble,
  Reward,
  Swipe,
  RaidButton,
  Sorcerer,
  Sea,
  TutorialWorld,
  FirstWorld,
  FirstSlot,
  SecondSlot,
  SecondSeat,
  PanelButton,
  Chest,
  Loot,
  TrapButton,
  Autofill,
  PopupButton,
};

/// What ends a step.
enum class StepGoal {
  // By a tap on the bubble.
  Tap,
  TapAtDocks,
  TapEndsTrap,
  // By claiming an achievement.
  FirstRaidReward,
  SecondRaidReward,
  FirstTrapReward,
  // By what happens in the game.
  MapOpen,
  CrewSelectOpen,
  OneAboard,
  TwoAboard,
  SeatOffered,
  SeatBought,
  BoatAway,
  BoatBack,
  LootOpen,
  ChestOpen,
  LootStored,
  TrapperShown,
  TrapperOpen,
  KindChosen,
  RecipeFilled,
  TrapOffered,
  TrapSet,
  CatchOpen,
  TrapEmptied,
  DocksShown,
};

/// One step of the tutorial, whole: nothing of it is left over from the step before.
struct TutorialStep {
  TutorialState position;
  std::optional<StepSpeech> speech;
  std::optional<HandPose> hand;
  StepTarget target;
  StepGoal goal;
};

/// The chain, in the order it is played.
std::span<const TutorialStep> TutorialSteps();

}  // namespace brinewick
