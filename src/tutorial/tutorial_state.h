#pragma once

#include <cstdint>

#include "core/enums.h"

namespace brinewick {

struct TutorialStep;

/// Only `Intro`, `Raid`, `Claim` and `Trap` have steps.
BRINEWICK_NAMED_ENUM(TutorialType, None = -1, Intro, Raid, Claim, Trap, Feed, House, Food, Market, Dress, Quest,
                     Minigame)

/// A position in the tutorial's chain of steps. It is never saved.
struct TutorialState {
  TutorialType tutorialType = TutorialType::Intro;
  /// Tells the three raids apart.
  std::uint16_t tutoTypeLoop = 0;
  std::uint16_t tutoTypeStep = 0;

  /// Null at a position that is not on the chain.
  const TutorialStep* Step() const;
  /// False when the tutorial is over. The trapping is left only once the village shows the docks.
  bool StepForward(VillageMode view);
  bool isNextStepWithBubbleTouch() const;
  bool IsNextStepWithAchievementClaim() const;

  bool operator==(const TutorialState&) const = default;
};

}  // namespace brinewick
