/*
 * The trapper's part of the menu manager: it builds the row of slots, acts on their presses and
 * redraws them when a trap changes. A press on a free trap notes its id in `_trapToUse` and opens
 * the panel, and `StartNewGorbTrap` later uses that id. Slots are found again by the id of their
 * trap.
 */
#include "core/game_manager.h"
#include "panel/gorb_panel_handler.h"
#include "views/gorb_popup_handler.h"
#include "village/menu_manager.h"
#include "village/slot_search.h"
#include "village/trap_slot_handler.h"

namespace brinewick {
namespace {

constexpr float trapSlotPosX = -5.76f;
constexpr float trapSlotXDif = 5.86f;
constexpr float kTrapSlotY = 5.6f;
constexpr std::size_t kMinTrapSlots = 3;

}  // namespace

void MenuManager::BuildTrapSlots() {
  // Slot 0 stands at x = -5.76, slot 1 at 0.1 and slot 2 at 5.96. A player with one trap gets two
  // places for sale after it, and more than three traps lengthen the row.
  BuildSlots(TrapSlots, GameManager::Instance().gameData.trapInventory, kMinTrapSlots, {trapSlotPosX, kTrapSlotY},
             {trapSlotXDif, 0}, [this](int number) -> TrapSlotHandler& {
               return MakeTrapSlot(*View(VillageMode::trapper).front, number, *this);
             });
}

TrapSlotHandler* MenuManager::FindTrapSlot(Guid trap) const {
  return FindSlotHolding(TrapSlots, &TrapSlotHandler::curTrap, trap);
}

void MenuManager::OnTrapBtnPressed(int slot, ButtonCode btnCode) {
  // A slot number that the trapper does not have names nothing to act on, and makes no sound.
  if (IsSliding() || slot < 0 || static_cast<std::size_t>(slot) >= TrapSlots.size()) return;
  const TrapPtr trap = TrapSlots[static_cast<std::size_t>(slot)]->curTrap;
  const bool running = trap && trap->systemState == SystemState::Started;
  if (btnCode == ButtonCode::SorcererBtn) {
    // The button may still be pressed when the trap has just ended; then only the sound for a
    // refused press follows.
    if (running) GameManager::Instance().TryCompleteTrapEarly(trap->UniqueID, false);
    return ButtonClickSound(running);
  }
  // A running trap's own button does nothing, and silently.
  if (btnCode != ButtonCode::TrapGorb || running) return;

  ButtonClickSound(true);
  if (!trap) return Popup().SetBuyTrapSlot(OnPurchaseAnswer([this, slot] { BuyTrap(slot); }));
  if (trap->HasSomethingToClaim()) {
    gorbPanelInstance->SetAsClaimTrappedGorb(trap);
  } else {
    // Kept by id, since the choice of a gorb comes back later without naming the trap.
    _trapToUse = trap->UniqueID;
    gorbPanelInstance->SetAsGorbTrapper(false);
  }
  CheckTutorialStep();
}

void MenuManager::BuyTrap(int slot) {
  GameManager& game = GameManager::Instance();
  const Guid trap = game.TryBuyNewTrapRef(false);
  // An empty id means that nothing was bought, and the place stays for sale.
  if (!trap.IsEmpty()) TrapSlots.at(slot)->OnTrapPurchased(game.gameData.trapInventory.at(trap));
}

void MenuManager::StartNewGorbTrap(SKU gorbCode, const RecipeSelection& toConsume) {
  if (GameManager::Instance().TryTrapNewGorb(_trapToUse, gorbCode, toConsume)) UpdateTrapSlot(_trapToUse);
}

void MenuManager::UpdateTrapSlot(Guid trap) {
  if (TrapSlotHandler* slot = FindTrapSlot(trap)) slot->SetTrapSlotState();
}

void MenuManager::ShowTrapCompleted(Guid trap) {
  ShowNewNotification(EventType::TrapCompleted);
  UpdateTrapSlot(trap);
}

int MenuManager::GetNextCompletedTrapSlot() const {
  return FirstSlotIn(TrapSlots, &TrapSlotHandler::curTrap, SystemState::Completed);
}

void MenuManager::OpenAnyCompletedTrap() {
  // Takes the same way as a tap, so it too does nothing while the view slides.
  if (const int slot = GetNextCompletedTrapSlot(); slot >= 0) OnTrapBtnPressed(slot, ButtonCode::TrapGorb);
}

}  // namespace brinewick
