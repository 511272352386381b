/*
 * Opens the modes that show a screen of their own instead of the grid. Each calls BeginOverlayMode
 * first, then turns on such ornaments and buttons as it needs and shows its screen.
 */
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"

namespace brinewick {

void GorbPanelHandler::SetAsClaimRaidLoot(Guid fromBoat) {
  BeginOverlayMode(PanelMode::ClaimLoot);
  SetBraidOrnaments(9.4f, -1.28f);
  SetBottomWaveOrnaments(true);
  Show(*bottomBtn, true);
  Show(*claimLootHandler, true);
  claimLootHandler->SetLootToClaim(fromBoat);
}

// Needs a trap that is not null, for it is read at once. A trap whose gorbOnTrap finds no Gorb is
// logged and left before curTrapRef or the mode has changed, so the panel stays as it was.
void GorbPanelHandler::SetAsClaimTrappedGorb(TrapPtr fromTrap) {
  const GorbPtr gorb = Data().gorbInventory.Get(fromTrap->gorbOnTrap);
  if (!gorb) return Log::Error("Tried to open claim panel for a trap with no gorb reference!");
  // fromTrap is given up here, so whatever is needed of it must be read above this line.
  curTrapRef = std::move(fromTrap);
  BeginOverlayMode(PanelMode::ClaimTrappedGorb);
  SetBraidOrnaments(9.4f, 0.42f);
  SetBottomWaveOrnaments(true);
  SetTopWaveOrnaments(true);
  topArea->SetActive(true);
  SetBottomBtnCaption(UiText("Generic", "ClaimBtn"), true);
  Place(*bottomBtn, {0, -10.65f});
  SetTopSprite(gorb);
  claimGorbHandler->SetGorbToClaim(gorb);
  Show(*claimGorbHandler, true);
}

void GorbPanelHandler::SetAsShopMode() {
  BeginOverlayMode(PanelMode::IAPShop);
  SetBraidOrnaments(11.8f, 0.4f);
  SetBottomWaveOrnaments(true);
  Show(*shopHandler, true);
}

void GorbPanelHandler::SetAsOptionsMenu() {
  BeginOverlayMode(PanelMode::OptionsMenu);
  SetBraidOrnaments(5.96f, 4.255f);
  Show(*optionsHandler, true);
}

void GorbPanelHandler::SetAsQuestPanel() {
  BeginOverlayMode(PanelMode::QuestPanel);
  SetBottomWaveOrnaments(true);
  Show(*questHandler, true);
  questHandler->SetPanelMode();
}

// Shares questHandler with SetAsQuestPanel. In this mode ChangeBottomPage passes page turns on to
// that handler.
void GorbPanelHandler::SetAsAchievementPanel() {
  BeginOverlayMode(PanelMode::AchievementsPanel);
  Show(*questHandler, true);
  questHandler->SetPanelMode();
}

void GorbPanelHandler::ShowMinigameSelect() {
  BeginOverlayMode(PanelMode::MinigameSelect);
  SetBraidOrnaments(9.42f, 0.42f);
  SetBottomWaveOrnaments(true);
  SetTopWaveOrnaments(true);
  Show(*minigameSelectHandler, true);
}

}  // namespace brinewick
