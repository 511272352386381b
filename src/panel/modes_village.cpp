/*
 * Opens the modes for the player's own boats, Gorbs, food and traps. Each begins its mode, readies
 * its screen and then calls SetLayoutItems or ShowEditor. The trapper spans two modes that share
 * curRecipeStacks, and recipeComplete carries the state of the recipe to the caption of the hire
 * button.
 */
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

void GorbPanelHandler::SetAsRaidSelectMode(Guid boatRef) {
  // Set before the grid is filled, because the drawing and marking of the crew read gorbsAboard
  // from it.
  curBoatRef = Data().boatInventory.at(boatRef);
  BeginGridMode(PanelMode::SelectCrew);
  Log::Info("size of boat: {}", curBoatRef->seats);
  SetTopTitle(UiText("Raid", "SelectCrew"), {0, 6.95f}, Art().DarkBlueTxt, 0, 38);
  bottomAreaTitle->SetText(UiText("Generic", "InstructionEquip"));
  SetBottomBtnCaption(UiText("Raid", "SendBtn"), false);
  SetBraidOrnaments(5.96f, 7.55f);
  TopRaidMode->SetActive(true);
  ShowCrew();
  SetLayoutItems(ItemType::Gorb, true, false);
}

void GorbPanelHandler::SetAsEditBoatMode(Guid boatRef) {
  curBoatRef = Data().boatInventory.at(boatRef);
  BeginGridMode(PanelMode::EditBoat);
  curCosmeticTab = CosmeticType::Boat_Body;
  ShowEditor(false);
}

void GorbPanelHandler::SetAsEditGorbMode() {
  BeginGridMode(PanelMode::EditGorbTab);
  curCosmeticTab = CosmeticType::Gorb_Head;
  ShowEditor(false);
}

void GorbPanelHandler::SetAsFoodStorage(bool forceTabReset, bool afterFoodSold) {
  BeginGridMode(PanelMode::FoodStorage);
  SetTopTitle("", {-5.83f, 5.72f}, Art().MediumGrayTxt, kShortUnderline);
  Show(*foodStorageHandler, true);
  UpdateFoodTypesOnCarousel(forceTabReset);
  foodStorageHandler->ClearFood(false);
  SetLayoutItems(ItemType::Food, !afterFoodSold, afterFoodSold);
}

void GorbPanelHandler::SetAsGorbStorage(bool fromTab) {
  BeginGridMode(PanelMode::GorbStorage);
  Show(*gorbStorageHandler, true);
  // A change of tab keeps the Gorb that was chosen; any other way in starts without one.
  if (fromTab && gorbStorageHandler->curGorb) {
    gorbStorageHandler->ShowCurSelected();
  } else {
    gorbStorageHandler->ClearGorb(false);
  }
  SetLayoutItems(ItemType::Gorb, true, false);
}

void GorbPanelHandler::SetAsFeedGorbMode(GorbPtr gorb, bool crewMode, bool afterGorbFed) {
  curGorbToFeed = gorb;
  BeginGridMode(crewMode ? PanelMode::FeedCrew : PanelMode::FeedGorbTab);
  SetTopTitle("", {-5.83f, 5.72f}, Art().MediumGrayTxt);
  topAreaTxtUnderline->size.x = kShortUnderline;
  SetBottomBtnCaption(FeedCaption(0), false);
  SetTopSprite(gorb);
  Show(*feedGorbHandler, true);
  UpdateFoodTypesOnCarousel(!afterGorbFed);
  feedGorbHandler->ClearFeedGorb();
  SetLayoutItems(ItemType::Food, !afterGorbFed, afterGorbFed);
}

void GorbPanelHandler::SetAsGorbTrapper(bool fromManage) {
  BeginGridMode(PanelMode::GorbTrapper);
  SetTopTitle(UiText("Trapper", "Subtitle"), {3.45f, 5.72f}, Art().DarkBlueTxt, 9.2f, 38);
  topIconTxt->Tinted(Art().MediumGrayTxt);
  Show(*trapperMainHandler, true);
  // Coming back from ManageTrapper keeps the chosen stacks and works out recipeComplete anew. Any
  // other entry drops the stacks, the result and the chosen kind together, so that they agree.
  // ShowHireCaption follows both branches because it reads recipeComplete.
  if (fromManage) {
    trapperMainHandler->ShowCurGorbRecipe();
    ShowRecipeFillTrapper(false);
  } else {
    curRecipeStacks.clear();
    recipeComplete = false;
    trapperMainHandler->ClearSelectedGorb();
  }
  ShowHireCaption();
  SetLayoutItems(ItemType::Gorb, true, false);
}

// With no kind chosen the price reads 0 and the button is not ready, whatever recipeComplete says.
void GorbPanelHandler::ShowHireCaption() {
  const GorbObject* kind = trapperMainHandler->curGorbRef;
  SetBottomBtnCaption(fmt::format("{} {} {}", UiText("Village", "Traps", "HireBtn"), GorbTools::InlineSprite0_At36,
                                  kind ? kind->trapCost : 0),
                      kind && recipeComplete);
}

// Compares the chosen stacks with the recipe and gathers each shortfall. A need of 10 with 6
// chosen adds 4; a cost of 50 with 30 gold adds 20 under LootType::Gold. An empty map is what
// makes the recipe complete; otherwise the popup is given the map.
void GorbPanelHandler::ShowRecipeFillTrapper(bool /*fromManage*/) {
  const GorbObject* kind = trapperMainHandler->curGorbRef;
  if (curMode != PanelMode::GorbTrapper || !kind) return;
  OrderedMap<LootType, int> missing;
  for (int slot = 0; const auto& [type, needed] : kind->recipe) {
    const int have = GetCurRecipeEnergyForType(type);
    if (have < needed) missing[static_cast<LootType>(type)] = needed - have;
    // Recipe slots count from 1, hence the increment before use.
    trapperMainHandler->SetRecipeSlot(++slot, true, type, have, needed);
  }
  if (Data().gold < kind->trapCost) missing[LootType::Gold] = kind->trapCost - Data().gold;

  recipeComplete = missing.empty();
  SetBottomBtnReady(recipeComplete);
  if (!recipeComplete) return Popup().SetRecipeIncomplete(missing, BehindPopup());
  host.CheckTutorialStep();
}

void GorbPanelHandler::SetAsManageTrapper() {
  BeginGridMode(PanelMode::ManageTrapper);
  SetTopTitle("", {0, 4.3f}, Art().DarkBlueTxt, 0, 36);
  trapperManageHandler->ClearManageRecipe();
  UpdateFoodTypesOnCarousel(true);
  // The order counts: the carousel is brought up to date, the tab is chosen, and then
  // CurFoodType() is asked which family to show.
  curFoodTab = 1;
  Show(*trapperManageHandler, true);
  trapperManageHandler->OnTabChanged(CurFoodType());
  ShowHireCaption();
  SetLayoutItems(ItemType::Food, true, false);
}

}  // namespace brinewick
