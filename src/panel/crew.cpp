#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "text/localization_manager.h"
#include "views/crew_slot_handler.h"
#include "views/gorb_popup_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {

bool GorbPanelHandler::IsBoatFull() const { return std::ssize(curBoatRef->gorbsAboard) >= curBoatRef->seats; }

void GorbPanelHandler::ShowCrew() {
  const std::vector<Guid>& crew = curBoatRef->gorbsAboard;
  for (int seat = 0; CrewSlotHandler * slot : crewSlots) {
    slot->ClearSlot(seat >= curBoatRef->seats);
    if (seat < std::ssize(crew)) slot->SetGorbOnSlot(Data().gorbInventory.at(crew[seat]));
    ++seat;
  }
  ShowCrewReadiness();
}

void GorbPanelHandler::ShowCrewReadiness() {
  SetBottomBtnReady(!curBoatRef->gorbsAboard.empty());
  CheckBoatFull(false);
}

// A full boat dims the Gorbs that are left ashore, and says so over the grid.
void GorbPanelHandler::CheckBoatFull(bool fromClearTopArea) {
  if (curMode == PanelMode::SelectCrew && curBoatRef && IsBoatFull() && !fromClearTopArea) {
    if (std::exchange(_slotsDimmed, true)) return;
    boatFullBanner->SetActive(true);
    bottomAreaTitle->SetText(UiText("Raid", "FullBoatAlert"));
    return MarkSelection();
  }
  if (!std::exchange(_slotsDimmed, false) && !fromClearTopArea) return;
  boatFullBanner->SetActive(false);
  if (!fromClearTopArea) bottomAreaTitle->SetText(UiText("Generic", "InstructionEquip"));
  for (ItemSlotHandler* slot : bottomSlotsCurPage) slot->SetDimmedSlot(false);
}

// A Gorb takes the first free seat, and one who leaves leaves his seat empty: the others keep theirs. The crew list
// keeps the order of the seats, so that the boat on the docks and the loot show each Gorb where the player put him.
void GorbPanelHandler::ChangeGorbOnCrewSlots(const GorbPtr& gorb, bool toAdd) {
  int ahead = 0;
  for (int seat = 0; seat < curBoatRef->seats; ++seat) {
    CrewSlotHandler& slot = *crewSlots.at(seat);
    if (toAdd && !slot.curGorb) {
      slot.SetGorbOnSlot(gorb);
      curBoatRef->gorbsAboard.insert(curBoatRef->gorbsAboard.begin() + ahead, gorb->UniqueID);
      return;
    }
    if (!toAdd && slot.curGorb && slot.curGorb->UniqueID == gorb->UniqueID) {
      slot.ClearSlot(false);
      std::erase(curBoatRef->gorbsAboard, gorb->UniqueID);
      return;
    }
    if (slot.curGorb) ++ahead;
  }
  // A Gorb listed aboard but on no seat still leaves the boat.
  if (!toAdd) std::erase(curBoatRef->gorbsAboard, gorb->UniqueID);
}

// A tap that a full boat refuses still redraws the crew, here and on the docks, so that neither is left showing less
// than the boat holds.
void GorbPanelHandler::SeatGorb(const GorbPtr& gorb, bool seated) {
  const bool refused = seated && IsBoatFull();
  if (refused) {
    Log::Info("Boat is full!");
    ShowCrew();
  } else if (seated) {
    if (gorb->curGorbState != GorbState::OnStorage) return Log::Warning("This gorb is not on storage, can't add.");
    ChangeGorbOnCrewSlots(gorb, true);
    gorb->curGorbState = GorbState::OnBoat;
  } else {
    if (gorb->curGorbState != GorbState::OnBoat) return Log::Warning("This gorb is not on a boat, can't remove.");
    ChangeGorbOnCrewSlots(gorb, false);
    gorb->curGorbState = GorbState::OnStorage;
  }
  ShowCrewReadiness();
  MarkSelection();
  host.UpdateBoatSprite(curBoatRef->UniqueID);
  if (seated && !refused) host.CheckTutorialStep();
}

// A tap on a seat lets its Gorb go through his slot of the grid, and only while the page shown holds it.
void GorbPanelHandler::OnCrewSlotSelected(int seat) {
  const GorbPtr gorb = crewSlots.at(seat)->curGorb;
  if (curMode != PanelMode::SelectCrew || !gorb) return;
  const int first = curBottomPageIndex * itemsPerPage;
  for (int key = 0; key < itemsPerPage && first + key < std::ssize(_gridItems); ++key) {
    const auto* listed = std::get_if<GorbPtr>(&_gridItems[first + key]);
    if (listed && (*listed)->UniqueID == gorb->UniqueID) return OnBottomSlotSelected(key, false);
  }
}

void GorbPanelHandler::OnLockedBoatSlotSelected() {
  if (curMode != PanelMode::SelectCrew) return;
  Popup().SetBuySeatConfirm(BehindPopup([this](int answer) {
    if (answer == PopupResponse::NoCoin) return DetourToShop();
    if (answer != PopupResponse::Confirm || !Game().TryBuyBoatSeat(curBoatRef->UniqueID, false)) return;
    crewSlots.at(curBoatRef->seats - 1)->ClearSlot(false);
    ShowCrewReadiness();
    MarkSelection();
    host.CheckTutorialStep();
  }));
}

void GorbPanelHandler::OnFeedCrewSelected(int seat, GorbPtr gorb) {
  if (curMode != PanelMode::SelectCrew) return Log::Warning("Cant feed crew, panel is not the correct mode.");
  if (!gorb) return Log::Warning("Crew slot to feed is empty!");
  if (gorb != crewSlots.at(seat)->curGorb) return Log::Error("crew slot reference mismatch!");
  if (Data().foodInventory.empty()) return OfferGemMeal(gorb, [this] { SetAsRaidSelectMode(curBoatRef->UniqueID); });
  SetAsFeedGorbMode(gorb, true, false);
}

void GorbPanelHandler::OfferGemMeal(const GorbPtr& gorb, std::function<void()> onFed) {
  const int missing = gorb->MaxEnergy() - gorb->curEnergyPoints;
  Popup().SetNoFoodToFeedGorb(missing, BehindPopup([gorb, onFed = std::move(onFed)](int answer) {
                                if (answer == PopupResponse::PayWithGems && Game().TryFillGorbBellyWithGems(*gorb))
                                  onFed();
                              }));
}

void GorbPanelHandler::SendRaid() {
  if (curBoatRef->gorbsAboard.empty()) return;
  host.SendNewRaid();
  Close();
}

}  // namespace brinewick
