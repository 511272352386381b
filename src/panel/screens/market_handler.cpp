/*
 * Runs the market's offers: a countdown to the next refresh, and the details and price of the
 * picked promo. Each pick starts from ClearSelection, then draws by item type, and ends with the
 * price on the panel's bottom button. Cosmetics are shown through the panel's cosmetic editor,
 * food and Gorbs through its recipe line. The countdown runs apart from the selection and is
 * restarted whenever the remaining time has to be read again.
 */
#include "panel/screens/market_handler.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/edit_cosmetic_handler.h"
#include "text/localization_manager.h"
#include "views/recipe_slots_handler.h"

namespace brinewick {
namespace {

/// A heading that has nothing under it yet.
std::string Faded(std::string_view text) { return fmt::format("<color=#94B0AD>{}", text); }

}  // namespace

void MarketHandler::Setlayout() {
  ClearSelection(false);
  PromosGroup->SetActive(true);
  SetRefreshContdown();
}

void MarketHandler::SetRefreshContdown() {
  panelRef->bottomAreaTitle->SetText(
      fmt::format("<line-indent=-39%><color=#f79e46>{} </color><color=#fff>", UiText("Market", "OffersTimeAlert")));
  // One more, since the first tick, at once, counts one down.
  secsToRefresh = GameManager::Instance().SecsToMarketRefresh() + 1;
  // An earlier countdown must end first, or two would tick together and the time would run down
  // twice as fast.
  CancelCalls();
  // With 60 seconds left the counter starts at 61, and the immediate tick shows 60.
  CallRepeating(0, 1, [this] { CountdownTick(); });
}

// On return the time is read afresh instead of trusting the old count. A hidden screen is left
// alone, since the restart also writes the panel's title.
void MarketHandler::OnApplicationPause(bool paused) {
  if (!paused && GetNode().IsActiveInHierarchy()) SetRefreshContdown();
}

void MarketHandler::CountdownTick() {
  --secsToRefresh;
  OfferTimeoutTxt->SetText(GorbTools::SecsToDoubleZeroFormat(secsToRefresh, true));
  // Stops after 0 has been shown, so the text does not go below it.
  if (secsToRefresh <= 0) CancelCalls();
}

// With `hidingItemNotSighted` the sprite and the picked promo stay, and only the details around
// them are reset.
void MarketHandler::ClearSelection(bool hidingItemNotSighted) {
  SpiralsOrnament->SetEnabled(true);
  PromosBottomTxt->SetText(Faded(UiText("Catalog", "SubtitleWorld")));
  PromosPriceTxt->SetText(Faded(UiText("Market", "OffersUnselectedSubtitleCost")));
  PromosTopTxt->SetText(Faded(UiText("Catalog", "SubtitleInfo")));
  priceBg->SetEnabled(true);
  Show(*panelRef->editCosmeticHandler, false);
  panelRef->UpdateTwoCurrenciesBottomBtnTxt(0, 0);
  if (!hidingItemNotSighted) {
    panelRef->ClearTopSprite();
    curItemType = ItemType::None;
    curPromoItem = nullptr;
  }
  panelRef->recipeSlotsHandler->ClearAllSlots();
}

void MarketHandler::OnPromoItemSelected(ItemType type, PromoPtr promoItem) {
  // This also drops the previous promo, so the new one is stored afterwards.
  ClearSelection(false);
  curItemType = type;
  curPromoItem = std::move(promoItem);
  // In other modes only the price is brought up to date.
  if (ItemPanelBase::curMode == PanelMode::MarketPromos) {
    const GenericItem& item = *curPromoItem->itemRef;
    if (type == ItemType::Cosmetic) ShowCosmetic(*Catalogue::FindCosmetic(item.SKUcode));
    if (type == ItemType::Food) ShowFood(Catalogue::foodReference.at(item.SKUcode));
    if (type == ItemType::Gorb) ShowGorb(dynamic_cast<const Gorb&>(item));
  }
  ShowPrice();
  SpiralsOrnament->SetEnabled(false);
}

// The offer's texts make way for the editor, and the price appears on the bottom button alone.
// Boat parts are shown on a generic boat, all others on the Gorb_0 kind.
void MarketHandler::ShowCosmetic(const CosmeticObject& cosmetic) {
  for (Text* text : {PromosTopTxt, PromosBottomTxt, PromosPriceTxt}) text->SetText("");
  priceBg->SetEnabled(false);
  if (cosmetic.cosmeticType == CosmeticType::Boat_Body || cosmetic.cosmeticType == CosmeticType::Boat_Sail) {
    panelRef->editCosmeticHandler->SetPromoSkinTopLayout(cosmetic, PanelMode::MarketBoatSkins);
    panelRef->SetTopSpriteAsGenericBoat();
  } else {
    panelRef->editCosmeticHandler->SetPromoSkinTopLayout(cosmetic, PanelMode::MarketGorbSkins);
    panelRef->SetTopSprite(Catalogue::gorbReference.at(SKU::Gorb_0));
  }
}

void MarketHandler::ShowFood(const FoodObject& food) {
  panelRef->SetTopSprite(food);
  ShowWorld(food.homeworld);
  PromosTopTxt->SetText(UiText("Catalog", "SubtitleInfo"));

  RecipeSlotsHandler& line = *panelRef->recipeSlotsHandler;
  Place(line, {-0.2f, 2});
  // Slot 1 stays empty, yet the line is laid out for its full number of slots.
  line.SetRecipeSlot(2, Art().GetFoodTypeIcon(food.foodType), GorbTools::GetLocalizedFoodTypeName(food.foodType));
  line.SetRecipeSlot(3, Art().EnergyIconBig, std::to_string(food.energyValue));
  line.UpdateSlotPositions(RecipeSlotsHandler::kSlotCount);
}

void MarketHandler::ShowGorb(const Gorb& gorb) {
  const GorbObject& kind = Catalogue::gorbReference.at(gorb.SKUcode);
  panelRef->SetTopSprite(Catalogue::gorbRaceVarants.at(kind.gorbRace).at(gorb.gorbVariant));
  ShowWorld(kind.homeworld);
  PromosTopTxt->SetText(UiText("Catalog", "SubtitleRecipe"));

  RecipeSlotsHandler& line = *panelRef->recipeSlotsHandler;
  Place(line, {0, 0.98f});
  int placed = 0;
  // The captions are empty: an offer shows which families the recipe takes, but not how much.
  for (const auto& [family, energy] : kind.recipe) line.SetRecipeSlot(++placed, Art().GetFoodTypeIcon(family), "");
  line.UpdateSlotPositions(placed);
}

void MarketHandler::ShowWorld(SKU homeworld) {
  PromosBottomTxt->SetText(fmt::format("{}<color=#4685B7> {}", UiText("Catalog", "WorldName"),
                                       GorbTools::GetLocalizedWorldTypeName(homeworld)));
}

// Food is priced by its stack, other items by the promo's own figure, and both pass through
// PromoPrice. A result of 12 in gems reaches the button as 12 and 0, in gold as 0 and 12.
void MarketHandler::ShowPrice() {
  const PromoItem& promo = *curPromoItem;
  const int price = GorbTools::PromoPrice(
      curItemType == ItemType::Food ? GorbTools::GetGoldToBuyFoodStack(dynamic_cast<const Food&>(*promo.itemRef))
                                    : promo.price);
  // ShowCosmetic has blanked this text, and it has to stay blank.
  if (curItemType != ItemType::Cosmetic) {
    const std::string_view icon = promo.paidWithGems ? GorbTools::InlineSprite2_At28 : GorbTools::InlineSprite0_At28;
    PromosPriceTxt->SetText(
        fmt::format("{}<color=#4685B7> {} {}", UiText("Market", "OffersSelectedSubtitleCost"), icon, price));
  }
  panelRef->UpdateTwoCurrenciesBottomBtnTxt(promo.paidWithGems ? price : 0, promo.paidWithGems ? 0 : price);
}

}  // namespace brinewick
