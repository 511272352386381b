#pragma once

#include <optional>

#include "core/records.h"
#include "tutorial/cur_sorted_elements.h"
#include "tutorial/steps.h"
#include "views/buttons.h"
#include "village/tutorial_guide.h"

namespace brinewick {

class ElderSpeech;
class HandPointer;
class MenuManager;

/// Leads a new player through the chain of `TutorialSteps`. Its back panel takes every tap but those on the controls
/// that the current step has lifted above it.
class TutorialManager : public TutorialGuide {
 public:
  // tutorial_manager.cpp
  void BeginIntroTutorial() override { BeginNewTutorial(TutorialType::Intro); }
  void BeginNewTutorial(TutorialType tutoType);
  /// Moves one step on if the current one has reached its goal.
  void CheckStepForward() override;
  void OnTxtBubblePressed();
  void OnAchievementBtnPressed();
  /// Where the hand points, in world units. None while it is hidden.
  std::optional<Vec2> Fingertip() const;

  TutorialState tutorialState{TutorialType::None};

  SpriteRenderer* BackPanelRenderer = nullptr;
  ElderSpeech* TutoSlotGroup = nullptr;
  Button ClaimAchievementBtn;
  HandPointer* GorbHand = nullptr;

 private:
  // tutorial_manager.cpp
  void LateUpdate() override;
  void SetNextStep();
  void Finish();
  /// Finds what the current step claims, or null.
  void UpdateTmpAchievementRef();

  // presentation.cpp
  void UpdateState();
  void ShowStep(const TutorialStep& step);
  void ShowNotice();
  void ShowReward();
  void LiftTarget(StepTarget target);
  /// Whether a popup is open that the current step knows nothing of.
  bool IsNoticeOpen() const;

  // goals.cpp
  bool IsReached(StepGoal goal) const;

  MenuManager* _menuManagerRef = nullptr;
  CurSortedElements _curSortedElements;
  bool _showsNotice = false;
  AchievementPtr _tmpAchievementitem;
};

/// A tutorial that waits for its beginning, which it may be given once the village screen has started.
TutorialManager& MakeTutorial(Node& parent);

}  // namespace brinewick
