/*
 * Moves the catch of a boat or a trap into storage, and asks the player what to do when it does
 * not fit. The claim is tried first, and only a refusal opens a popup, whose answer may buy slots,
 * sell the catch or lead to storage. Success ends in FinishLootClaim or FinishTrapClaim, which
 * refresh the host and close the panel, the former only once the boat has nothing left.
 */
#include "panel/gorb_panel_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

void GorbPanelHandler::ClaimLoot() {
  const BoatPtr boat = claimLootHandler->curBoat;
  if (!boat) return;
  const bool allClaimed = Game().TryClaimAllFood(boat->UniqueID);
  // Runs after a partial claim too, so that the panel shows what remains before the popup asks
  // about it.
  FinishLootClaim(*boat);
  if (allClaimed) return;
  // The handler keeps its own pointer to the boat, so the answer applies to this one even if
  // curBoat changes meanwhile.
  Popup().SetNoRaidedFoodSpace(*boat, BehindPopup([this, boat](int answer) { OnNoRoomForLoot(boat, answer); }));
}

void GorbPanelHandler::OnNoRoomForLoot(const BoatPtr& boat, int answer) {
  const bool onlyGorb = boat->foodAboard.empty();
  if (answer == PopupResponse::Manage) return onlyGorb ? SetAsGorbStorage(false) : SetAsFoodStorage(false, false);
  if (onlyGorb) return;
  if (answer == PopupResponse::BuySlot) {
    if (Data().gems < GorbTools::kFoodSlotsPerPurchase * GorbTools::foodStorageSlotPrice) return SetAsShopMode();
    if (Game().TryAddLootWithSlots(boat->UniqueID)) FinishLootClaim(*boat);
  }
  if (answer == PopupResponse::Confirm && Game().TrySellPendingLoot(boat->UniqueID)) FinishLootClaim(*boat);
}

void GorbPanelHandler::FinishLootClaim(const Boat& boat) {
  host.UpdateBoatSlotMode(boat.UniqueID);
  if (boat.HasSomethingToClaim()) return claimLootHandler->ShowRemainingLoot();
  Close();
  host.CheckTutorialStep();
}

void GorbPanelHandler::ClaimTrappedGorb() {
  if (Game().TryClaimTrappedGorb(curTrapRef->UniqueID)) {
    host.CheckTutorialStep();
    return FinishTrapClaim();
  }
  const GorbObject& kind = Catalogue::gorbReference.at(Data().gorbInventory.at(curTrapRef->gorbOnTrap)->SKUcode);
  Popup().SetNoGorbSpace(kind, BehindPopup([this](int answer) { OnNoRoomForCatch(answer); }));
}

void GorbPanelHandler::OnNoRoomForCatch(int answer) {
  if (answer == PopupResponse::BuySlot)
    return Game().AddGorbWithSlots(*curTrapRef) ? FinishTrapClaim() : SetAsShopMode();
  if (answer == PopupResponse::Confirm && Game().TrySellTrappedGorb(*curTrapRef)) return FinishTrapClaim();
  if (answer != PopupResponse::Manage) return;
  // Saved first, while curMode still holds the mode to go back to.
  onBackMode = curMode;
  SetAsGorbStorage(false);
}

void GorbPanelHandler::FinishTrapClaim() {
  host.UpdateTrapSlot(curTrapRef->UniqueID);
  host.CheckTempNotifDismiss();
  Close();
}

}  // namespace brinewick
