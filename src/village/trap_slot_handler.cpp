#include "village/trap_slot_handler.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "text/localization_manager.h"
#include "village/menu_manager.h"
#include "village/sorcerer_button.h"

namespace brinewick {
namespace {

constexpr int kPriceRefreshSecs = 5;
constexpr SorcererPath kSorcererPath{{0, 0.076f}, -3.272f, -3.924f};

}  // namespace

void TrapSlotHandler::SetSlot(int index, TrapPtr trapRef) {
  curTrap = std::move(trapRef);
  TrapBtn->GetNode().Get<GameButton>()->OverrideCallback(
      [this, index] { _menuManager.OnTrapBtnPressed(index, ButtonCode::TrapGorb); });
  SorcererBtn->GetNode().Get<GameButton>()->OverrideCallback(
      [this, index] { _menuManager.OnTrapBtnPressed(index, ButtonCode::SorcererBtn); });
  SetTrapSlotState();
}

void TrapSlotHandler::OnTrapPurchased(TrapPtr trapRef) {
  curTrap = std::move(trapRef);
  SetTrapSlotState();
}

void TrapSlotHandler::SetTrapSlotState() {
  const bool owned = curTrap && curTrap->systemState != SystemState::Locked;
  const bool running = owned && curTrap->systemState == SystemState::Started;
  Show(*TrapSprite, owned);
  AddSlotSign->SetActive(!owned);
  owned ? ShowOwnedLayout() : ShowBuyLayout();

  CancelCalls();
  if (running) SetSorcererBtnPrice();
  AnimateSorcererButton(SorcererBtn->GetNode(), running, kSorcererPath);
}

void TrapSlotHandler::ShowBuyLayout() {
  TrapBtn->sprite = Art().YellowBtnWithLinesBlueShadow;
  TrapBtnTxt->SetText(fmt::format("{} {}", GorbTools::InlineSprite2_At28, GorbTools::newTrapGemPrice));
}

void TrapSlotHandler::ShowOwnedLayout() {
  TrapBtn->sprite = Art().OrangeBtnWithLinesBlueShadow;
  const bool sprung = curTrap->HasSomethingToClaim();
  TrapSprite->sprite = sprung ? Art().TrapSlotClosed : Art().TrapSlotOpen;
  if (curTrap->systemState == SystemState::Started) {
    TrapBtnTxt->SetText("???");
  } else {
    TrapBtnTxt->SetText(sprung ? UiText("Generic", "ClaimBtn") : UiText("Village", "Traps", "HireBtn"));
  }
}

void TrapSlotHandler::SetSorcererBtnPrice() {
  UpdateSorcererPrice();
  CallRepeating(kPriceRefreshSecs, kPriceRefreshSecs, [this] { UpdateSorcererPrice(); });
}

// By the clock, which also decides what is charged, and which runs on while the game is in the background.
void TrapSlotHandler::UpdateSorcererPrice() {
  SorcererBtnTxt->SetText(SorcererPrice(*curTrap, curTrap->stampToComplete - GameManager::CurTimestampInSecs(), ""));
}

}  // namespace brinewick
