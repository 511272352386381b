/*
 * Runs the docks of the village, from buying a boat to sending it on a raid and claiming the loot.
 * Preparing a raid takes several steps: the slot names the boat, the map names the world, the
 * panel picks the crew, and SendNewRaid passes boat and world to the game manager. Between those
 * steps the choice lives in _boatToRaid, _mapToRaid and preparingRaid. Changes to a boat reach the
 * screen by its id, through a search for the slot that holds it.
 */
#include "core/game_manager.h"
#include "engine/log.h"
#include "foundation/gestures/swipe_manager.h"
#include "foundation/ui/game_button.h"
#include "panel/gorb_panel_handler.h"
#include "views/gorb_popup_handler.h"
#include "village/boat_slot_handler.h"
#include "village/map/map_panel_handler.h"
#include "village/menu_manager.h"
#include "village/slot_search.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {
namespace {

constexpr float kBoatSlotX = -0.5f;
constexpr float boatSlotPosY = 0.55f;
constexpr float boatSlotYDif = -10.795f;
constexpr std::size_t kMinBoatSlots = 2;

// An empty slot is in no state, so callers may read curBoat once this returns true.
bool IsIn(const BoatSlotHandler& slot, SystemState state) { return slot.curBoat && slot.curBoat->systemState == state; }

}  // namespace

void MenuManager::BuildBoatSlots() {
  BuildSlots(BoatSlots, GameManager::Instance().gameData.boatInventory, kMinBoatSlots, {kBoatSlotX, boatSlotPosY},
             {0, boatSlotYDif}, [this](int number) -> BoatSlotHandler& {
               return MakeBoatSlot(*View(VillageMode::Docks).front, number, *this);
             });
}

BoatSlotHandler* MenuManager::FindBoatSlot(Guid boat) const {
  return FindSlotHolding(BoatSlots, &BoatSlotHandler::curBoat, boat);
}

void MenuManager::OnDockBtnPressed(ButtonCode btn, int slot) {
  // During a slide the press is dropped without a sound. Under an open map or panel it still
  // clicks, but does nothing more.
  if (IsSliding()) return;
  ButtonClickSound(true);
  if (IsMapOpen() || IsPanelOpen()) return;

  // A slot number that the docks do not have names nothing to act on.
  if (slot < 0 || static_cast<std::size_t>(slot) >= BoatSlots.size()) return;
  const BoatPtr boat = BoatSlots[static_cast<std::size_t>(slot)]->curBoat;
  if (!boat) {
    // SorcererBtn has two meanings: on an empty berth it offers a boat for sale, and on a boat
    // that is raiding it tries to end the raid early.
    if (btn == ButtonCode::SorcererBtn) Popup().SetBuyBoatConfirm(OnPurchaseAnswer([this, slot] { BuyBoat(slot); }));
  } else if (btn == ButtonCode::OpenRaid) {
    OnRaidBtnPressed(*boat);
  } else if (btn == ButtonCode::EditBoat) {
    gorbPanelInstance->SetAsEditBoatMode(boat->UniqueID);
  } else if (btn == ButtonCode::SorcererBtn && boat->systemState == SystemState::Started) {
    GameManager::Instance().TryCompleteRaidEarly(boat->UniqueID, false);
    CheckTutorialStep();
  }
}

void MenuManager::OnRaidBtnPressed(const Boat& boat) {
  if (boat.systemState == SystemState::Started) return;
  // Loot comes before the crew check, so a boat can be emptied even when no gorb is left in
  // storage.
  if (boat.HasSomethingToClaim()) {
    gorbPanelInstance->SetAsClaimRaidLoot(boat.UniqueID);
  } else if (boat.gorbsAboard.empty() && GameManager::Instance().GetGorbCountOnStorage() <= 0) {
    // Only a boat with nobody aboard is turned away here; one that already has gorbs aboard can go
    // on to the map with the storage empty. No tutorial step is checked on this path.
    return Popup().SetNoRaidersInactive([](int) {});
  } else {
    // Without this flag OnMapNodeSelected ignores the tap on a world.
    preparingRaid = true;
    _boatToRaid = boat.UniqueID;
    Show(*mapPanelInstance, true);
  }
  CheckTutorialStep();
}

void MenuManager::BuyBoat(int slot) {
  GameManager& game = GameManager::Instance();
  const Guid boat = game.TryBuyNewBoatRef(false);
  // An empty id means that no boat was bought, so the berth stays as it is.
  if (boat.IsEmpty()) return;
  BoatSlots.at(slot)->OnBoatPurchased(game.gameData.boatInventory.at(boat));
  // So that the next empty berth offers the next boat.
  for (std::size_t later = static_cast<std::size_t>(slot) + 1; later < BoatSlots.size(); ++later) {
    BoatSlots[later]->SetBoatSlotMode(false);
  }
}

// The boats that are away take turns.
void MenuManager::OnTimeRestTapperPressed() {
  if (IsSliding()) return;
  // Begins one past the slot served last and wraps round, ending on that slot itself. With three
  // slots and a last index of 1 it tries 2, 0, 1, so a lone raiding boat is found again. With no
  // slots the loop never runs, which also keeps the modulo from dividing by zero.
  for (std::size_t step = 1; step <= BoatSlots.size(); ++step) {
    const std::size_t index = (_lastTimeRestIndex + step) % BoatSlots.size();
    if (!IsIn(*BoatSlots[index], SystemState::Started)) continue;
    Log::Info("Will remove 1 sec to boat index {}", index);
    GameManager::Instance().RemoveSecondsFromRaidTime(BoatSlots[index]->curBoat->UniqueID, 1);
    _lastTimeRestIndex = index;
    return ButtonClickSound(true);
  }
  ButtonClickSound(false);
  Log::Info("No boats raiding");
}

void MenuManager::OpenMapMenu() {
  // A map opened from the menu is for looking around, so a raid left half prepared is dropped and
  // a tap on an open world selects nothing.
  preparingRaid = false;
  Show(*mapPanelInstance, true);
}

void MenuManager::OnMapNodeSelected(SKU world) {
  if (!preparingRaid) return;
  _mapToRaid = world;
  Show(*mapPanelInstance, false);
  // preparingRaid stays true until the raid is sent or the preparation is dropped, so the crew can
  // still be chosen for the stored boat.
  gorbPanelInstance->SetAsRaidSelectMode(_boatToRaid);
  CheckTutorialStep();
}

void MenuManager::OnMapCoversVillage(bool covers) {
  villageMenuBarHandler->ShowBar(!covers, false, 0);
  if (!covers && swipeManager) swipeManager->OnMapDisabled();
}

// The stored boat is kept, so another world can be picked for it.
void MenuManager::BackFromCrewSelect() { Show(*mapPanelInstance, true); }

void MenuManager::SendNewRaid() {
  GameManager::Instance().TryStartNewRaid(_boatToRaid, _mapToRaid);
  preparingRaid = false;
}

void MenuManager::ShowRaidStarted(Guid boat) {
  if (BoatSlotHandler* slot = FindBoatSlot(boat)) {
    slot->SetBoatSlotMode(true);
    CheckTutorialStep();
  }
}

void MenuManager::ShowRaidCompleted(Guid boat) {
  // The notification does not depend on a slot; only the redraw and the tutorial check do.
  ShowNewNotification(EventType::RaidCompleted);
  if (BoatSlotHandler* slot = FindBoatSlot(boat)) {
    slot->SetBoatSlotMode(false);
    CheckTutorialStep();
  }
}

void MenuManager::UpdateBoatSlotMode(Guid boat) {
  if (BoatSlotHandler* slot = FindBoatSlot(boat)) slot->SetBoatSlotMode(false);
  // Runs even when no slot holds the boat.
  CheckTempNotifDismiss();
}

void MenuManager::UpdateBoatSprite(Guid boat) {
  if (BoatSlotHandler* slot = FindBoatSlot(boat)) slot->UpdateBoatSprite();
}

void MenuManager::UpdateBoatSlotCountdown(Guid boat, int secs) {
  if (BoatSlotHandler* slot = FindBoatSlot(boat)) slot->SetNewCountdownValue(secs);
}

int MenuManager::GetNextCompletedBoatSlot() const {
  return FirstSlotIn(BoatSlots, &BoatSlotHandler::curBoat, SystemState::Completed);
}

void MenuManager::OpenAnyCompletedRaid() {
  // A negative slot means that no raid is complete. Going through the button handler applies the
  // same guards and click sound as a real press.
  if (const int slot = GetNextCompletedBoatSlot(); slot >= 0) OnDockBtnPressed(ButtonCode::OpenRaid, slot);
}

}  // namespace brinewick
