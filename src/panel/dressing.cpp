/*
 * Lets the player try on, wear and buy cosmetics, for an owned Gorb or boat or straight from the
 * market. DressedItem gives the owned item, if there is one, and IsBuyingCosmetics decides whether
 * a choice is only selected or also put on. Choices pass through ChooseCosmetic into
 * editCosmeticHandler, whose selection and totals feed the preview, the button and the purchase.
 */
#include "core/gorb_tools.h"
#include "core/lists.h"
#include "engine/log.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

// The market modes have no dressed item, so they count as buying whatever the flag says.
bool GorbPanelHandler::IsBuyingCosmetics() const { return showingMarketCosmeticsInStorage || !DressedItem(); }

std::shared_ptr<UniqueItem> GorbPanelHandler::DressedItem() const {
  if (curMode == PanelMode::EditBoat) return curBoatRef;
  return curMode == PanelMode::EditGorbTab ? gorbStorageHandler->curGorb : nullptr;
}

void GorbPanelHandler::ShowEditor(bool forSale) {
  // Set before the calls below, as UpdateCosmeticsOnPanel reads it through IsBuyingCosmetics.
  showingMarketCosmeticsInStorage = forSale;
  Show(*editCosmeticHandler, true);
  editCosmeticHandler->SetLayout(DressedItem(), PanelMode::None, false);
  Show(*bottomBtn, forSale);
  SetLayoutItems(curMode == PanelMode::EditBoat ? ItemType::BoatCosmetic : ItemType::GorbCosmetic, true, false);
  UpdateCosmeticsOnPanel();
}

void GorbPanelHandler::OnStorageAndMarketSwapBtnPressed() {
  if (DressedItem()) {
    ShowEditor(!showingMarketCosmeticsInStorage);
    const int gems = showingMarketCosmeticsInStorage ? editCosmeticHandler->curTotalGemsVal : -1;
    UpdateTwoCurrenciesBottomBtnTxt(gems, 0);
  }
  ButtonClickSound(true);
}

void GorbPanelHandler::ChooseCosmetic(const CosmeticObject& cosmetic, bool wanted) {
  // When buying, the first test settles the condition, so the game is not asked to equip anything
  // and only the selection changes. When dressing, the game must accept the change first, and a
  // refusal leaves the editor as it was.
  if (!IsBuyingCosmetics() &&
      !Game().TrySetCosmetic(cosmetic.cosmeticType, cosmetic.SKUcode, DressedItem()->UniqueID, !wanted)) {
    return Log::Warning("Failed to equip cosmetic");
  }
  wanted ? editCosmeticHandler->OnItemSelected(cosmetic) : editCosmeticHandler->ClearSlot(cosmetic.cosmeticType);
  MarkSelection();
  UpdateCosmeticsOnPanel();
}

void GorbPanelHandler::SelectBuyableCosmetic(int index, bool willAdd) {
  // The index counts within the page, and pages count from 0: with 8 items a page, index 3 on page
  // 2 is 2 * 8 + 3 = 19.
  const int listed = curBottomPageIndex * itemsPerPage + index;
  if (listed >= std::ssize(_gridItems)) return;
  const auto* cosmetic = std::get_if<const CosmeticObject*>(&_gridItems[listed]);
  if (cosmetic && IsBuyingCosmetics()) ChooseCosmetic(**cosmetic, willAdd);
}

void GorbPanelHandler::DeselectCosmeticFromTopSlot(SKU cosmetic) {
  if (const CosmeticObject* worn = Catalogue::FindCosmetic(cosmetic)) ChooseCosmetic(*worn, false);
}

void GorbPanelHandler::UpdateCosmeticsOnPanel() {
  if (curMode == PanelMode::MarketGorbSkins) gorbSpriteHandler->UpdateCosmetics();
  if (curMode == PanelMode::MarketBoatSkins) boatSpriteHandler->UpdateCosmetics();
  if (const auto wearer = DressedItem()) {
    ShowPreview();
    // The docks show both the boats and their crews.
    for (const auto& [id, boat] : Data().boatInventory) {
      // Matches the boat being dressed, or the one that the dressed Gorb sits in.
      if (id == wearer->UniqueID || Contains(boat->gorbsAboard, wearer->UniqueID)) host.UpdateBoatSprite(id);
    }
  }
  if (!IsBuyingCosmetics()) return;
  UpdateTwoCurrenciesBottomBtnTxt(editCosmeticHandler->curTotalGemsVal, editCosmeticHandler->curTotalGoldVal);
}

// Needs a dressed item, which UpdateCosmeticsOnPanel makes sure of, because it copies the current
// boat or Gorb.
void GorbPanelHandler::ShowPreview() {
  // A copy tries on what is selected, so that the owned Gorb or boat wears nothing that was not paid for.
  const auto tryOn = [this](SKU& worn, CosmeticType type) {
    if (const SKU selected = editCosmeticHandler->GetCurSelectedCosmetic(type); selected != SKU::None) worn = selected;
  };
  if (curMode == PanelMode::EditBoat) {
    const auto copy = std::make_shared<Boat>(*curBoatRef);
    tryOn(copy->boatCosmetic, CosmeticType::Boat_Body);
    tryOn(copy->sailCosmetic, CosmeticType::Boat_Sail);
    return SetTopSprite(copy);
  }
  const auto copy = std::make_shared<Gorb>(*gorbStorageHandler->curGorb);
  tryOn(copy->headCosmetic, CosmeticType::Gorb_Head);
  tryOn(copy->bodyCosmetic, CosmeticType::Gorb_Body);
  tryOn(copy->legsCosmetic, CosmeticType::Gorb_Legs);
  tryOn(copy->miscCosmetic, CosmeticType::Gorb_Misc);
  SetTopSprite(copy);
}

CosmeticBasket GorbPanelHandler::CosmeticsToBuy() const {
  const EditCosmeticHandler& editor = *editCosmeticHandler;
  if (curMode != PanelMode::MarketPromos) {
    return {editor.curSelectedCosmetics, editor.curTotalGemsVal, editor.curTotalGoldVal};
  }
  const PromoPtr& promo = marketHandler->curPromoItem;
  if (!promo) return {};
  const SKU code = promo->itemRef->SKUcode;
  // A promo is a basket of one cosmetic with its price in one currency, so the other total is 0.
  return {{{GorbTools::SKUToCosmeticType(code), code}},
          promo->paidWithGems ? promo->price : 0,
          promo->paidWithGems ? 0 : promo->price};
}

void GorbPanelHandler::AskToBuyCosmetics() {
  const CosmeticBasket basket = CosmeticsToBuy();
  if (Data().gems < basket.gems || Data().gold < basket.gold) return DetourToShop();
  if (basket.cosmetics.empty()) return;
  Popup().SetBuyCosmeticsConfirm(OnConfirm([this] { BuyCosmetics(); }), false);
}

void GorbPanelHandler::BuyCosmetics() {
  // Lives until the method returns, and so spans both the purchase and the equipping after it.
  const GameManager::Action action(Game());
  // A reference into the editor and not a copy, so the slots may be cleared only after the loop
  // has put each piece on.
  const CosmeticSelection& selection = editCosmeticHandler->curSelectedCosmetics;
  if (!Game().TryBuySelectedCosmetics(selection, false)) return;
  if (const auto wearer = DressedItem()) {
    for (const auto& [type, code] : selection) Game().TrySetCosmetic(type, code, wearer->UniqueID, false);
  }
  editCosmeticHandler->ClearAllSlots();
  FillGrid();
  UpdateCosmeticsOnPanel();
}

}  // namespace brinewick
