#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "text/localization_manager.h"
#include "views/crew_slot_handler.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

bool GorbPanelHandler::IsBoatFull() const { return std::ssize(curBoatRef->gorbsAboard) >= curBoatRef->seats; }

void GorbPanelHandler::ShowCrew() {
  const std::vector<Guid>& crew = curBoatRef->gorbsAboard;
  for (int seat = 0; CrewSlotHandler * slot : crewSlots) {
    slot->ClearSlot(seat >= curBoatRef->seats);
    if (seat < std::ssize(crew)) slot->SetGorbOnSlot(Data().gorbInventory.at(crew[seat]));
    ++seat;
  }
  SetBottomBtnReady(!crew.empty());
  boatFullBanner->SetActive(IsBoatFull());
  bottomAreaTitle->SetText(IsBoatFull() ? UiText("Raid", "FullBoatAlert") : UiText("Generic", "InstructionEquip"));
}

// A tap that a full boat refuses still redraws the crew, here and on the docks, so that neither is left showing less
// than the boat holds.
void GorbPanelHandler::SeatGorb(Gorb& gorb, bool seated) {
  const bool refused = seated && IsBoatFull();
  if (refused) {
    Log::Info("Boat is full!");
  } else if (seated) {
    if (gorb.curGorbState != GorbState::OnStorage) return Log::Warning("This gorb is not on storage, can't add.");
    curBoatRef->gorbsAboard.push_back(gorb.UniqueID);
    gorb.curGorbState = GorbState::OnBoat;
  } else {
    if (gorb.curGorbState != GorbState::OnBoat) return Log::Warning("This gorb is not on a boat, can't remove.");
    std::erase(curBoatRef->gorbsAboard, gorb.UniqueID);
    gorb.curGorbState = GorbState::OnStorage;
  }
  ShowCrew();
  MarkSelection();
  host.UpdateBoatSprite(curBoatRef->UniqueID);
  if (seated && !refused) host.CheckTutorialStep();
}

// A tap on a seat empties it whichever page of the grid is shown, so that no seat ever refuses a tap.
void GorbPanelHandler::OnCrewSlotSelected(int seat) {
  const GorbPtr gorb = crewSlots.at(seat)->curGorb;
  if (curMode == PanelMode::SelectCrew && gorb) SeatGorb(*gorb, false);
}

void GorbPanelHandler::OnLockedBoatSlotSelected() {
  if (curMode != PanelMode::SelectCrew) return;
  Popup().SetBuySeatConfirm(BehindPopup([this](int answer) {
    if (answer == PopupResponse::NoCoin) return DetourToShop();
    if (answer != PopupResponse::Confirm || !Game().TryBuyBoatSeat(curBoatRef->UniqueID, false)) return;
    ShowCrew();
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
