/*
 * Draws one trap slot and keeps the price of hurrying its trap up to date. Whatever changes the
 * trap has to be followed by `SetTrapSlotState`, which redraws the slot from `curTrap` and starts
 * or stops the countdown. Presses go to the menu manager with the slot's number, and nothing is
 * decided here.
 */
#include "village/trap_slot_handler.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "text/localization_manager.h"
#include "village/menu_manager.h"
#include "village/sorcerer_button.h"

namespace brinewick {
namespace {

constexpr int kPriceRefreshSecs = 5;
/// The face of a trap for sale, and of an owned one; and the size and place of their captions.
constexpr Vec2 kBuyBtnSize{3.2f, 1.88f}, kBuyBtnAt{0, -0.2f}, kOwnedBtnSize{3.1f, 1.88f};
constexpr float kBuyCaptionSize = 32, kOwnedCaptionSize = 36;
constexpr Vec2 kBuyCaptionAt{0.1f, 0.21f}, kOwnedCaptionAt{0.1f, 0.224f};
// The button starts at 0.076, behind the trap button, comes down to -3.272 and then sways between
// there and -3.924.
constexpr SorcererPath kSorcererPath{{0, 0.076f}, -3.272f, -3.924f};

}  // namespace

void TrapSlotHandler::SetSlot(int index, TrapPtr trapRef) {
  _index = index;
  curTrap = std::move(trapRef);
  TrapBtn->GetNode().Get<GameButton>()->OverrideCallback([this] { OnTrapBtnPressed(); });
  SorcererBtn->GetNode().Get<GameButton>()->OverrideCallback([this] { OnSorcererBtnPressed(); });
  SetTrapSlotState();
}

void TrapSlotHandler::OnTrapBtnPressed() { _menuManager.OnTrapBtnPressed(_index, ButtonCode::TrapGorb); }

void TrapSlotHandler::OnSorcererBtnPressed() { _menuManager.OnTrapBtnPressed(_index, ButtonCode::SorcererBtn); }

void TrapSlotHandler::OnTrapPurchased(TrapPtr trapRef) {
  curTrap = std::move(trapRef);
  SetTrapSlotState();
}

// A null trap and a `Locked` one both count as for sale. `ShowOwnedLayout` reads `curTrap` without
// a check and so may run only when `owned` holds.
void TrapSlotHandler::SetTrapSlotState() {
  const bool owned = curTrap && curTrap->systemState != SystemState::Locked;
  const bool running = owned && curTrap->systemState == SystemState::Started;
  Show(*TrapSprite, owned);
  AddSlotSign->SetActive(!owned);
  owned ? ShowOwnedLayout() : ShowBuyLayout();

  // Ends the countdown of the state before, which would otherwise go on writing prices for a trap
  // that no longer runs.
  CancelCalls();
  if (running) SetSorcererBtnPrice();
  AnimateSorcererButton(SorcererBtn->GetNode(), running, kSorcererPath);
}

void TrapSlotHandler::ShowBuyLayout() {
  TrapBtn->sprite = Art().YellowBtnWithLinesBlueShadow;
  TrapBtn->size = kBuyBtnSize;
  TrapBtn->GetNode().SetPosition(kBuyBtnAt);
  TrapBtnTxt->style.size = kBuyCaptionSize;
  TrapBtnTxt->GetNode().SetPosition(kBuyCaptionAt);
  TrapBtnTxt->SetText(fmt::format("{} {}", GorbTools::InlineSprite2_At28, GorbTools::newTrapGemPrice));
}

void TrapSlotHandler::ShowOwnedLayout() {
  TrapBtn->sprite = Art().OrangeBtnWithLinesBlueShadow;
  TrapBtn->size = kOwnedBtnSize;
  TrapBtn->GetNode().SetPosition({});
  TrapBtnTxt->style.size = kOwnedCaptionSize;
  TrapBtnTxt->GetNode().SetPosition(kOwnedCaptionAt);
  // The closed trap is shown as soon as there is something to claim, and the same test picks the
  // caption, so picture and words agree.
  const bool sprung = curTrap->HasSomethingToClaim();
  TrapSprite->sprite = sprung ? Art().TrapSlotClosed : Art().TrapSlotOpen;
  if (curTrap->systemState == SystemState::Started) {
    TrapBtnTxt->SetText("???");
  } else {
    TrapBtnTxt->SetText(sprung ? UiText("Generic", "ClaimBtn") : UiText("Village", "Traps", "HireBtn"));
  }
}

// Read from the clock at each redraw, and counted down between them. What is charged is reckoned from the clock when
// the button is pressed, and a resume redraws the slot.
void TrapSlotHandler::SetSorcererBtnPrice() {
  // May be zero or less when the trap is already due. A price is still written then, and the first
  // repeat ends the countdown.
  _secsToTrap = curTrap->stampToComplete - GameManager::CurTimestampInSecs();
  SorcererBtnTxt->SetText(SorcererPrice(*curTrap, _secsToTrap, ""));
  CancelCalls();
  CallRepeating(kPriceRefreshSecs, kPriceRefreshSecs, [this] { UpdateSorcererPrice(); });
}

void TrapSlotHandler::UpdateSorcererPrice() {
  _secsToTrap -= kPriceRefreshSecs;
  // With 12 seconds left the price is redrawn at 7 and at 2, and the next step, to -3, stops the
  // calls. The last caption stays until the slot is redrawn; running out does not complete the
  // trap.
  if (_secsToTrap <= 0) return CancelCalls();
  SorcererBtnTxt->SetText(SorcererPrice(*curTrap, _secsToTrap, ""));
}

}  // namespace brinewick
