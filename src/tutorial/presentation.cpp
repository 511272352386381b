/*
 * Draws the current step, or a notice in its place. `UpdateState` puts back what was lifted, then
 * either shows the step's speech, reward, target and hand, or silences the elder for a popup that
 * the step did not ask for and points at its confirm button. `_showsNotice` keeps which of the two
 * was drawn, and `LateUpdate` compares it with the present to know when to draw again.
 */
#include <fmt/core.h>

#include "core/gorb_tools.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "panel/screens/trapper_main_handler.h"
#include "text/localization_manager.h"
#include "tutorial/elder_speech.h"
#include "tutorial/hand_pointer.h"
#include "tutorial/tutorial_manager.h"
#include "views/crew_slot_handler.h"
#include "views/gorb_popup_handler.h"
#include "views/item_slot_handler.h"
#include "village/boat_slot_handler.h"
#include "village/map/map_panel_handler.h"
#include "village/menu_manager.h"
#include "village/trap_slot_handler.h"

namespace brinewick {
namespace {

std::string WordsOf(const TutorialState& position, int text) {
  std::string chapter(NameOf(position.tutorialType));
  // Each round of raids has texts of its own: {Raid, 2, 1} with text 1 looks in the chapter named
  // by `NameOf` with a 2 added, under the key Txt1.
  if (position.tutorialType == TutorialType::Raid) chapter += std::to_string(position.tutoTypeLoop);
  const std::string key = fmt::format("Txt{}", text);
  return LocalizationManager::GetLocalizedText({"Tutorials", chapter, key});
}

// Looks the controls up anew for each drawing, since slots and pages change. An entry may be null,
// which `LiftTarget` skips. Targets that are part of the tutorial itself give an empty list, so
// nothing is lifted for them.
std::vector<const Component*> ControlsOf(StepTarget target, const MenuManager& village) {
  const GorbPanelHandler& panel = *village.gorbPanelInstance;
  using enum StepTarget;
  switch (target) {
    case RaidButton: return {village.BoatSlots.front()->RaidBtn};
    case Sorcerer: return {village.BoatSlots.front()->SorcererBtn};
    case Sea: return {village.DockTimeRestTapper};
    case TutorialWorld: return {village.mapPanelInstance->GetMapNode(SKU::World_Special_Tutorial)};
    case FirstWorld: return {village.mapPanelInstance->GetMapNode(SKU::World_0)};
    case FirstSlot: return {panel.bottomSlotsCurPage[0]};
    case SecondSlot: return {panel.bottomSlotsCurPage[1]};
    case SecondSeat: return {panel.crewSlots[1]->GorbSlotBg, panel.crewSlots[1]->SlotBgTxt};
    case PanelButton: return {panel.bottomBtn};
    case Chest: return {panel.claimLootHandler->ChestBottom, panel.claimLootHandler->ChestTop};
    case Loot: return {panel.claimLootHandler->lootSlots[0], panel.bottomBtn};
    case TrapButton: return {village.TrapSlots.front()->TrapBtn};
    case Autofill: return {panel.trapperMainHandler->AutofillBtn};
    case PopupButton: return {village.gorbPopupInstance->ConfirmBtn};
    case Bubble:
    case Reward:
    case Swipe: break;
  }
  return {};
}

}  // namespace

void TutorialManager::UpdateState() {
  // Must come first: a control still lifted from the last drawing would be refused as lifted
  // already, and one that the new step does not use would stay above the back panel.
  _curSortedElements.RevertAllComponentSortings();
  const TutorialStep* step = tutorialState.Step();
  if (!step) return;
  SwipeManager::blockedTouches = step->target != StepTarget::Swipe;
  _showsNotice = IsNoticeOpen();
  _showsNotice ? ShowNotice() : ShowStep(*step);
}

void TutorialManager::ShowStep(const TutorialStep& step) {
  BackPanelRenderer->SetEnabled(step.speech && step.speech->dims);
  if (step.speech) {
    TutoSlotGroup->Say(WordsOf(step.position, step.speech->text), step.speech->y, step.speech->pose);
  } else {
    TutoSlotGroup->FallSilent();
  }
  // Comes after `Say`, because the collider may take over the bubble size that `Say` has just set.
  TutoSlotGroup->ListenEverywhere(step.target == StepTarget::Bubble);
  ShowReward();
  LiftTarget(step.target);

  GorbHand->SetPose(step.hand);
  step.target == StepTarget::Swipe ? GorbHand->StartHandDragLoop() : GorbHand->StartHandTouchLoop();
}

void TutorialManager::ShowNotice() {
  const GorbPopupHandler& popup = *_menuManagerRef->gorbPopupInstance;
  BackPanelRenderer->SetEnabled(false);
  TutoSlotGroup->FallSilent();
  _curSortedElements.CacheComponentInfoAndSort(popup.GetNode());
  // Not its world position, which is off while the popup swells.
  GorbHand->PointAt(popup.GetNode().Position().XY() + popup.ConfirmBtn->GetNode().Position().XY());
  GorbHand->StartHandTouchLoop();
}

void TutorialManager::ShowReward() {
  // Whether the button shows depends on the step alone. When no achievement matches, its caption
  // stays as it was.
  Show(*ClaimAchievementBtn.face, tutorialState.IsNextStepWithAchievementClaim());
  UpdateTmpAchievementRef();
  const AchievementPtr achievement = _tmpAchievementitem;
  if (!achievement) return;
  ClaimAchievementBtn.caption->SetText(fmt::format("{}<size=44>{}</size>\nClaim",
                                                   GorbTools::GetTmpIconTxtForAchievementSize36(*achievement),
                                                   achievement->rewardAmount));
}

void TutorialManager::LiftTarget(StepTarget target) {
  for (const Component* control : ControlsOf(target, *_menuManagerRef)) {
    if (control) _curSortedElements.CacheComponentInfoAndSort(control->GetNode());
  }
}

// Needs a current step. The popup that {Trap, 0, 5} waits for counts as a notice until the
// tutorial moves on to {Trap, 0, 6}, whose target is `PopupButton`.
bool TutorialManager::IsNoticeOpen() const {
  return _menuManagerRef->gorbPopupInstance->IsOpen() && tutorialState.Step()->target != StepTarget::PopupButton;
}

}  // namespace brinewick
