/*
 * Runs one berth through the life of its boat: for sale, ready, raiding and waiting to be claimed.
 * `SetBoatSlotMode` reads the boat's state and picks a layout, and the layouts start the countdown
 * or the voyage out and home. `_away` remembers that the boat has left, so that the next idle
 * layout brings it back. Presses go to the menu manager with the slot number.
 */
#include "village/boat_slot_handler.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "graphics/boat_sprite_handler.h"
#include "text/localization_manager.h"
#include "village/boat_animator.h"
#include "village/menu_manager.h"
#include "village/seconds_left.h"
#include "village/sorcerer_button.h"

namespace brinewick {
namespace {

constexpr float kBoatLeavingAnimLen = 8;
// The x of 3.948 is also where `UpdateBoatSprite` puts the button of an owned boat, so the two
// belong together.
constexpr SorcererPath kSorcererPath{{3.948f, 0}, 3.348f, 4};
/// How far the price of a boat rises, in ems of its caption.
constexpr float kBuyCaptionRise = 0.58f;

/// Far enough for the stern to have left a screen of any width.
float BoatLeavingAnimEndPos() { return std::max(20.0f, MenuManager::camWorldSize.x / 2 + 8.75f); }

}  // namespace

void BoatSlotHandler::SetSlot(int slotNum, BoatPtr boatRef) {
  curBoat = std::move(boatRef);
  _slot = slotNum;
  // Must be read before `UpdateBoatSprite`, which moves the button away from this spot for a
  // longer hull. A second call would take the moved position for home.
  _raidBtnHomeX = RaidBtn->GetNode().Position().x;
  RaidBtn->GetNode().Get<GameButton>()->OverrideCallback([this] { OnRaidBtnPressed(); });
  EditBtn->GetNode().Get<GameButton>()->OverrideCallback([this] { OnEditBtnPressed(); });
  SorcererBtn->GetNode().Get<GameButton>()->OverrideCallback([this] { OnSorcererBtnPressed(); });
  SetBoatSlotMode(false);
  // Comes after the layout: the ready layout hides the wave skirt, and this shows it again for a
  // hull with extra sections.
  UpdateBoatSprite();
}

void BoatSlotHandler::OnRaidBtnPressed() { _menuManager.OnDockBtnPressed(ButtonCode::OpenRaid, _slot); }

void BoatSlotHandler::OnEditBtnPressed() { _menuManager.OnDockBtnPressed(ButtonCode::EditBoat, _slot); }

void BoatSlotHandler::OnSorcererBtnPressed() { _menuManager.OnDockBtnPressed(ButtonCode::SorcererBtn, _slot); }

void BoatSlotHandler::OnBoatPurchased(BoatPtr boatRef) {
  curBoat = std::move(boatRef);
  // Only the buy layout touches the visibility of this button, so what it hid has to be shown
  // here.
  Show(*RaidBtn, true);
  SorcererBtnTxt->SetText("");
  SetBoatSlotMode(false);
  UpdateBoatSprite();
}

void BoatSlotHandler::SetBoatSlotMode(bool showBoatDeparture) {
  // Stops the countdown of an earlier raid, which would otherwise go on writing over the new
  // captions.
  CancelCalls();
  // A berth without a boat counts as locked, so the layouts past this point can rely on `curBoat`.
  switch (curBoat ? curBoat->systemState : SystemState::Locked) {
    case SystemState::Locked: return ShowBuyLayout();
    case SystemState::Started: return ShowRaidingLayout(showBoatDeparture);
    case SystemState::Completed:
    case SystemState::PendingLootClaim: return ShowIdleLayout(UiText("Generic", "ClaimBtn"));
    default: return ShowRaidLayout();
  }
}

void BoatSlotHandler::ShowBuyLayout() {
  Show(*RaidBtn, false);
  Show(*EditBtn, false);
  Show(*SorcererBtn, true);
  SorcererBtnTxt->SetText(
      Raised(kBuyCaptionRise, fmt::format("{}{}", GorbTools::InlineSprite2_At36, GorbTools::newBoatGemPrice)));
  BoatWaveSkirt->SetActive(false);
}

void BoatSlotHandler::ShowIdleLayout(std::string_view raidCaption) {
  RaidBtnTxt->SetText(raidCaption);
  Show(*EditBtn, true);
  AnimSorcererBtn(false);
  // Clears the flag as it reads it, so laying out an idle boat again doesn't restart its voyage.
  if (std::exchange(_away, false)) SailHome();
}

void BoatSlotHandler::ShowRaidLayout() {
  ShowIdleLayout(UiText("Village", "Docks", "RaidBtn"));
  BoatWaveSkirt->SetActive(false);
}

void BoatSlotHandler::ShowRaidingLayout(bool showBoatDeparture) {
  StartCountdown();
  Show(*EditBtn, false);
  AnimSorcererBtn(true);
  BoatWaveSkirt->SetActive(true);
  _away = true;

  Node& boat = *BoatSpriteInstanceParent;
  // The boat may still be on its way home, and two tweens must not pull at its x.
  CancelTween(_boatSpriteTweenId);
  // A boat that was already away when the docks were built is back at its berth the moment it returns.
  if (!showBoatDeparture) return boat.SetActive(false);
  // The animator rocks the boat view while the tween moves the parent that holds it, so the two
  // motions add up.
  BoatSpriteInstanceAnim->SetTrigger(kBoatDeparts);
  // The goal is at least 20: a view 30 wide gives 15 + 8.75 = 23.75, while one 20 wide gives 18.75
  // and so 20.
  _boatSpriteTweenId = TweenMoveX(boat, BoatLeavingAnimEndPos(), kBoatLeavingAnimLen)
                           .WithEase(Ease::InCubic)
                           .OnComplete([this, &boat] {
                             boat.SetActive(false);
                             boatSpriteInstance->OnBoatLeaveDocksAnimFinished();
                           })
                           .Id();
}

// A boat that is still on its way out turns back from where it is.
void BoatSlotHandler::SailHome() {
  Node& boat = *BoatSpriteInstanceParent;
  // Asked before the cancel below, after which the tween could no longer be told from one that had
  // finished.
  const bool turnsBack = IsTweening(_boatSpriteTweenId);
  CancelTween(_boatSpriteTweenId);
  boat.SetActive(true);
  boatSpriteInstance->GetNode().SetActive(true);
  // Turning back takes time in proportion to the distance covered: at 5 of 20 units it is a
  // quarter of 8 seconds, so 2.
  const float seconds = kBoatLeavingAnimLen * (turnsBack ? boat.Position().x / BoatLeavingAnimEndPos() : 1);
  _boatSpriteTweenId = TweenMoveX(boat, 0, seconds)
                           .WithEase(turnsBack ? Ease::InOutCubic : Ease::OutCubic)
                           .OnComplete([this] {
                             // Settled again on arrival, because the skirt was turned on for the
                             // voyage whatever the hull.
                             BoatWaveSkirt->SetActive(curBoat->seats > BoatSpriteHandler::kSeatsOfPlainHull);
                             boatSpriteInstance->OnBoatReturnToDocksAnimFinished();
                           })
                           .Id();
}

void BoatSlotHandler::AnimSorcererBtn(bool animIn) {
  Log::Info("Anim sorcerer btn for slot {} in: {}", _slot, animIn);
  AnimateSorcererButton(SorcererBtn->GetNode(), animIn, kSorcererPath);
}

void BoatSlotHandler::StartCountdown() {
  // The added second keeps the count above zero, so the first `TickDown` passes its guard and
  // writes the captions even when the time is already up.
  _secsToCount = std::max<std::int64_t>(curBoat->stampToComplete - GameManager::CurTimestampInSecs(), 0) + 1;
  CallRepeating(1, 1, [this] { TickDown(); });
  // Fills in the captions at once, as the repeating call first comes a second later.
  TickDown();
}

void BoatSlotHandler::TickDown() {
  // At zero only the ticking ends; the layout stays until `SetBoatSlotMode` is called again.
  if (_secsToCount <= 0) return CancelCalls();
  // Stores the new count as well as showing it, so the price below is worked out from the updated
  // value.
  SetNewCountdownValue(NextSecondsLeft(_secsToCount, curBoat->stampToComplete));
  SorcererBtnTxt->SetText(SorcererPrice(*curBoat, _secsToCount, " "));
}

void BoatSlotHandler::SetNewCountdownValue(std::int64_t newVal) {
  _secsToCount = newVal;
  RaidBtnTxt->SetText(GorbTools::SecsToDoubleZeroFormat(newVal, true));
}

}  // namespace brinewick
