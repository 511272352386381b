/*
 * Opens the modes that browse offers and catalogues. Each starts with BeginGridMode, readies its
 * own screen and top area, and only then hands an item type to SetLayoutItems, so that the tab or
 * carousel the grid depends on is already set.
 */
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"

namespace brinewick {

void GorbPanelHandler::SetAsMarketPromos() {
  BeginGridMode(PanelMode::MarketPromos);
  UpdateTwoCurrenciesBottomBtnTxt(0, 0);
  // An expired set of offers is rerolled before the screen and the grid are laid out, so both
  // start from the new set.
  if (Game().SecsToMarketRefresh() <= 0) Game().RerollPromos();
  Show(*marketHandler, true);
  marketHandler->Setlayout();
  SetLayoutItems(ItemType::MarketList, true, false);
}

void GorbPanelHandler::BeginSkinsMode(PanelMode mode, std::string_view subtitleKey, CosmeticType firstTab) {
  BeginGridMode(mode);
  SetTopTitle(UiText("Market", subtitleKey), {5.95f, 5.92f}, Art().DarkBlueTxt, 7.28f);
  // The grid's page count and its empty picture read curCosmeticTab, so both callers run this
  // method before SetLayoutItems.
  curCosmeticTab = firstTab;
  Show(*editCosmeticHandler, true);
  editCosmeticHandler->SetLayout(nullptr, PanelMode::None, false);
  UpdateTwoCurrenciesBottomBtnTxt(0, 0);
}

void GorbPanelHandler::SetAsMarketGorbSkins() {
  BeginSkinsMode(PanelMode::MarketGorbSkins, "SkinsSubtitleSwag", CosmeticType::Gorb_Head);
  // The sprite below is looked up by this code, so it has to be set first.
  curGenericGorbSpriteSKU = SKU::Gorb_0;
  SetTopSprite(Catalogue::gorbReference.at(curGenericGorbSpriteSKU));
  SetLayoutItems(ItemType::GorbCosmetic, true, false);
}

void GorbPanelHandler::SetAsMarketBoatSkins() {
  BeginSkinsMode(PanelMode::MarketBoatSkins, "BoatSubtitlePimp", CosmeticType::Boat_Body);
  SetTopSpriteAsGenericBoat();
  SetLayoutItems(ItemType::BoatCosmetic, true, false);
}

void GorbPanelHandler::SetAsGorbCatalog(bool /*fromTab*/) {
  BeginGridMode(PanelMode::GorbCatalog);
  Show(*gorbStorageHandler, true);
  gorbStorageHandler->ClearGorb(false);
  SetLayoutItems(ItemType::Gorb, true, false);
  topIconTxt->Tinted(Art().MediumGrayTxt);
}

void GorbPanelHandler::SetAsFoodCatalog() {
  BeginGridMode(PanelMode::FoodCatalog);
  SetTopTitle("", {-5.83f, 5.72f}, Art().MediumGrayTxt, kShortUnderline);
  UpdateFoodTypesOnCarousel(true);
  Show(*foodStorageHandler, true);
  foodStorageHandler->ClearFood(false);
  SetLayoutItems(ItemType::Food, true, false);
}

}  // namespace brinewick
