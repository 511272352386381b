/*
 * Looks up the current position in the table of tutorial steps and moves it along that table; the
 * two queries read the target of the step found there. A position missing from the table has no
 * step, so it stays put and still counts as unfinished.
 */
#include "tutorial/tutorial_state.h"

#include <algorithm>

#include "tutorial/steps.h"

namespace brinewick {

const TutorialStep* TutorialState::Step() const {
  const std::span<const TutorialStep> steps = TutorialSteps();
  const auto found =
      std::find_if(steps.begin(), steps.end(), [this](const TutorialStep& step) { return step.position == *this; });
  return found == steps.end() ? nullptr : &*found;
}

bool TutorialState::StepForward(VillageMode view) {
  const TutorialStep* step = Step();
  if (!step) return true;
  if (step == &TutorialSteps().back()) return false;
  // The last step has already returned, so a next one exists here.
  if (step->goal != StepGoal::DocksShown || view == VillageMode::Docks) *this = std::next(step)->position;
  return true;
}

bool TutorialState::isNextStepWithBubbleTouch() const {
  const TutorialStep* step = Step();
  return step && step->target == StepTarget::Bubble;
}

bool TutorialState::IsNextStepWithAchievementClaim() const {
  const TutorialStep* step = Step();
  return step && step->target == StepTarget::Reward;
}

}  // namespace brinewick
