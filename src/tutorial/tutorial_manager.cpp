/*
 * Leads the player from step to step. A step ends by a tap on the bubble, by claiming an
 * achievement, or when `CheckStepForward` finds its goal met in the game. All three ways go
 * through `SetNextStep`, which advances `tutorialState` and redraws, or calls `Finish` when there
 * is no further step. Meanwhile `LateUpdate` keeps the tutorial centred in the view and redraws
 * when a notice opens or closes. `BeginNewTutorial` must come before any step, because it sets the
 * menu manager that the others use.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/gestures/swipe_manager.h"
#include "tutorial/hand_pointer.h"
#include "village/menu_manager.h"
#include "village/trap_slot_handler.h"

namespace brinewick {
namespace {

struct Reward {
  StepGoal goal;
  AchievementType type;
  int requestAmount;
};
// The amount tells the two raid rewards apart, since both have the type `RaidsCompleted`.
constexpr Reward kRewards[] = {{StepGoal::FirstRaidReward, AchievementType::RaidsCompleted, 1},
                               {StepGoal::SecondRaidReward, AchievementType::RaidsCompleted, 2},
                               {StepGoal::FirstTrapReward, AchievementType::TrapGorbs, 1}};

/// From here on the player raids real worlds.
constexpr TutorialState kLastRaid{TutorialType::Raid, 2, 0};

void LogState(std::string_view lead, const TutorialState& state) {
  Log::Info("{}: {}, loop: {}, step: {}", lead, NameOf(state.tutorialType), state.tutoTypeLoop, state.tutoTypeStep);
}

}  // namespace

void TutorialManager::BeginNewTutorial(TutorialType tutoType) {
  // Set before `UpdateState`, which reads the village through this pointer.
  _menuManagerRef = MenuManager::Current();
  tutorialState = {tutoType};
  UpdateState();
  if (tutoType == TutorialType::Intro) GameManager::Instance().SetIntroTutoValues();
}

void TutorialManager::CheckStepForward() {
  LogState("Checking tuto step forward while on state", tutorialState);
  if (const TutorialStep* step = tutorialState.Step(); step && IsReached(step->goal)) SetNextStep();
}

void TutorialManager::OnTxtBubblePressed() {
  if (!tutorialState.isNextStepWithBubbleTouch()) return;
  const StepGoal goal = tutorialState.Step()->goal;
  const bool isAtDocks = _menuManagerRef->CurVillageMode() == VillageMode::Docks;
  if (goal == StepGoal::TapAtDocks && !isAtDocks) return;
  // This only turns the menu, and the step ends once `CheckStepForward` finds the docks shown. If
  // they are shown already, the tap itself ends the step below.
  if (goal == StepGoal::DocksShown && !isAtDocks) return _menuManagerRef->AutoCycleMenu(VillageMode::Docks);

  // The trap may have sprung by itself while the elder talked.
  const Trap& trap = *_menuManagerRef->TrapSlots.front()->curTrap;
  if (goal == StepGoal::TapEndsTrap && trap.systemState == SystemState::Started)
    GameManager::Instance().TryCompleteTrapEarly(trap.UniqueID, true);
  SetNextStep();
}

void TutorialManager::OnAchievementBtnPressed() {
  if (!tutorialState.IsNextStepWithAchievementClaim()) return;
  Log::Info("Will try to redeem achievement.");
  UpdateTmpAchievementRef();
  const AchievementPtr achievement = _tmpAchievementitem;
  if (!achievement) return Log::Warning("Couldnt redeem achievment., achievement is null");
  GameManager& game = GameManager::Instance();
  game.UpdateAchievementsProgression(achievement->achievementType);
  // When the claim fails the step stays as it is, and the button can be pressed again.
  if (game.TryRedeemAchievement(achievement, true)) SetNextStep();
}

std::optional<Vec2> TutorialManager::Fingertip() const {
  const std::optional<Vec2> tip = GorbHand->Fingertip();
  // The tip is relative to this node, which follows the view, so the result is good only until the
  // view moves.
  return tip ? std::optional(GetNode().ToWorld()(*tip)) : std::nullopt;
}

void TutorialManager::LateUpdate() {
  const TutorialStep* step = tutorialState.Step();
  if (!step) return;
  GetNode().SetPosition(Engine::Get().ViewCentre());
  // Every frame, because the map and the popups let swipes go as they close.
  SwipeManager::blockedTouches = step->target != StepTarget::Swipe;
  // Redraws only on a change. Doing so every frame would lift the controls anew and keep
  // restarting the hand's loop.
  if (IsNoticeOpen() != _showsNotice) UpdateState();
}

void TutorialManager::SetNextStep() {
  if (!tutorialState.StepForward(_menuManagerRef->CurVillageMode())) return Finish();
  LogState("New tuto state", tutorialState);
  if (tutorialState == kLastRaid) GameManager::Instance().RemoveFromSpecialMaps(LootType::Tutorial);
  // Drawn before the check below, which may step on and draw the following step. In the other
  // order this step's successor would be drawn twice.
  UpdateState();
  // A boat that came home while the player lingered will not announce itself again.
  if (tutorialState.Step()->goal == StepGoal::BoatBack) CheckStepForward();
}

void TutorialManager::Finish() {
  _curSortedElements.RevertAllComponentSortings();
  GorbHand->SetPose(std::nullopt);
  // A notice that outlives the tutorial lets the swipes go itself.
  SwipeManager::blockedTouches = IsNoticeOpen();
  _menuManagerRef->FinishedCurTutorial();
}

void TutorialManager::UpdateTmpAchievementRef() {
  // Cleared first, so that a step without a reward, or one whose achievement is not in the list,
  // does not keep the previous one.
  _tmpAchievementitem = nullptr;
  const Reward* reward =
      std::find_if(std::begin(kRewards), std::end(kRewards),
                   [goal = tutorialState.Step()->goal](const Reward& each) { return each.goal == goal; });
  if (reward == std::end(kRewards)) return;
  for (const AchievementPtr& item : GameManager::Instance().achievementList) {
    if (item->achievementType == reward->type && item->requestAmount == reward->requestAmount) {
      _tmpAchievementitem = item;
      return;
    }
  }
}

}  // namespace brinewick
