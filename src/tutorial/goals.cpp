/*
 * Tells whether a goal holds at this moment, judging by the open panel, the popup, the village's
 * mode and the first boat and trap. Nothing is remembered between calls, so a goal that was met
 * and undone before the question does not count. `CheckStepForward` asks, and moves the tutorial
 * on if the answer is yes.
 */
#include "panel/gorb_panel_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "panel/screens/trapper_main_handler.h"
#include "tutorial/tutorial_manager.h"
#include "views/gorb_popup_handler.h"
#include "village/boat_slot_handler.h"
#include "village/menu_manager.h"
#include "village/trap_slot_handler.h"

namespace brinewick {

bool TutorialManager::IsReached(StepGoal goal) const {
  const MenuManager& village = *_menuManagerRef;
  const GorbPanelHandler& panel = *village.gorbPanelInstance;
  const GorbPopupHandler& popup = *village.gorbPopupInstance;
  const PanelMode mode = GorbPanelHandler::curMode;
  // Both states are read before the switch, so the first boat slot and the first trap slot must
  // exist and be filled whatever the goal is.
  const SystemState boat = village.BoatSlots.front()->curBoat->systemState;
  const SystemState trap = village.TrapSlots.front()->curTrap->systemState;
  const bool picksCrew = mode == PanelMode::SelectCrew;
  const bool setsTrap = mode == PanelMode::GorbTrapper;
  const bool hasKind = panel.trapperMainHandler->curGorbRef != nullptr;

  using enum StepGoal;
  switch (goal) {
    case MapOpen: return village.IsMapOpen();
    case CrewSelectOpen: return picksCrew;
    // The count must match exactly: with two aboard, `OneAboard` is false.
    case OneAboard: return picksCrew && panel.curBoatRef->gorbsAboard.size() == 1;
    case TwoAboard: return picksCrew && panel.curBoatRef->gorbsAboard.size() == 2;
    case SeatOffered: return popup.IsOpen() && popup.curMode == PopupMode::BuyBoatSeat;
    case SeatBought: return picksCrew && panel.curBoatRef->seats >= 2;
    case BoatAway: return boat == SystemState::Started;
    case BoatBack: return boat == SystemState::Completed;
    case LootOpen: return mode == PanelMode::ClaimLoot;
    case ChestOpen: return mode == PanelMode::ClaimLoot && panel.claimLootHandler->openedChest;
    // Closing the panel while the boat is still `Completed` does not count.
    case LootStored: return !panel.IsOpen() && boat == SystemState::ReadyToStart;
    case TrapperShown: return village.CurVillageMode() == VillageMode::trapper;
    // In `GorbTrapper` mode either this goal or the next one holds, never both, depending on
    // whether a kind is chosen.
    case TrapperOpen: return setsTrap && !hasKind;
    case KindChosen: return setsTrap && hasKind;
    case RecipeFilled: return setsTrap && hasKind && panel.recipeComplete;
    case TrapOffered: return popup.IsOpen() && popup.curMode == PopupMode::TrapGorb;
    case TrapSet: return trap == SystemState::Started;
    case CatchOpen: return trap == SystemState::Completed && mode == PanelMode::ClaimTrappedGorb;
    case TrapEmptied: return trap == SystemState::Empty;
    case DocksShown: return village.CurVillageMode() == VillageMode::Docks;
    // The rest are reached by a tap on the tutorial itself.
    default: return false;
  }
}

}  // namespace brinewick
