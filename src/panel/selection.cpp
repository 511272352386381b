/*
 * Answers presses on the panel's bottom grid and on its bottom button, according to the current
 * mode. A grid press is turned into an item, which is then seated, worn, put up for purchase or
 * shown in the view that suits it. A deselection clears that view instead. The bottom button
 * starts the mode's main action, and the meal and the trap check their conditions before anything
 * is spent.
 */
#include "core/gorb_tools.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "views/gorb_popup_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {

void GorbPanelHandler::OnBottomSlotSelected(int index, bool willAdd) {
  // While a page is moving, a slot's index cannot be matched to an item reliably, so presses are
  // dropped.
  if (SwipeManager::onTransition || SwipeManager::isDragging || IsTweening(_pageTurn)) return;
  // On page 2 with 8 items to a page, slot 3 is item 19. Empty slots after the last item fall out
  // at the next check.
  const int listed = curBottomPageIndex * itemsPerPage + index;
  if (listed >= std::ssize(_gridItems)) return;
  // A copy, which stays good even if a handler called below changes _gridItems.
  const GridItem item = _gridItems[listed];

  // std::get throws on another alternative, so in this mode the grid may hold only GorbPtr items.
  if (curMode == PanelMode::SelectCrew) return SeatGorb(std::get<GorbPtr>(item), willAdd);
  // Cosmetics return here and never become _catalogPick, which is why ShowDetails has an empty
  // case for them.
  if (const auto* cosmetic = std::get_if<const CosmeticObject*>(&item)) {
    if (IsBuyingCosmetics()) return SelectBuyableCosmetic(index, willAdd);
    return ChooseCosmetic(**cosmetic, willAdd);
  }
  if (curMode == PanelMode::GorbTrapper) {
    // The food gathered was meant for the former choice, so it is dropped on selecting and
    // deselecting alike. This precedes ShowDetails, which asks the panel for the energy gathered.
    curRecipeStacks.clear();
    recipeComplete = false;
  }
  _catalogPick = willAdd ? std::optional(item) : std::nullopt;
  willAdd ? ShowDetails(item) : ClearDetails();
  MarkSelection();
  // Must follow the change of details, because the tab's state depends on the storage view's
  // current gorb.
  if (curMode == PanelMode::GorbStorage) UpdateFeedGorbTabIcon();
  if (curMode == PanelMode::GorbTrapper || curMode == PanelMode::ManageTrapper) ShowHireCaption();
}

// The item's type picks the view, except for an owned food stack, where the mode decides between
// storage, recipe manager and feeding.
void GorbPanelHandler::ShowDetails(const GridItem& item) {
  std::visit(
      Cases{[&](const GorbPtr& gorb) { gorbStorageHandler->ShowGorb(gorb); },
            [&](const FoodPtr& stack) {
              if (curMode == PanelMode::FoodStorage) return foodStorageHandler->ShowFood(stack);
              if (curMode == PanelMode::ManageTrapper) return trapperManageHandler->OnNewFoodSelected(stack);
              feedGorbHandler->SetFeedGorb(stack);
            },
            [&](const GorbObject* kind) { trapperMainHandler->ShowGorbRecipe(*kind); },
            [&](const GorbObjectVariant* variant) { gorbStorageHandler->ShowGorb(*variant); },
            [&](const FoodObject* food) { foodStorageHandler->ShowCatalogFood(*food); }, [&](const CosmeticObject*) {},
            [&](const PromoPtr& promo) {
              marketHandler->OnPromoItemSelected(GorbTools::SKUToItemType(promo->itemRef->SKUcode), promo);
            }},
      item);
}

// Goes by mode alone, as a deselection has no item to show. Storage and catalogue modes share a
// view.
void GorbPanelHandler::ClearDetails() {
  switch (curMode) {
    case PanelMode::FoodStorage:
    case PanelMode::FoodCatalog: return foodStorageHandler->ClearFood(false);
    case PanelMode::GorbStorage:
    case PanelMode::GorbCatalog: return gorbStorageHandler->ClearGorb(false);
    case PanelMode::FeedCrew:
    case PanelMode::FeedGorbTab: return feedGorbHandler->ClearFeedGorb();
    case PanelMode::GorbTrapper: return trapperMainHandler->ClearSelectedGorb();
    case PanelMode::ManageTrapper: return trapperManageHandler->ClearManageRecipe();
    case PanelMode::MarketPromos: return marketHandler->ClearSelection(false);
    default: return;
  }
}

void GorbPanelHandler::OnBottomBtnPressed() {
  ButtonClickSound(true);
  switch (curMode) {
    case PanelMode::SelectCrew: return SendRaid();
    case PanelMode::EditBoat:
    case PanelMode::EditGorbTab:
    case PanelMode::MarketGorbSkins:
    case PanelMode::MarketBoatSkins: return AskToBuyCosmetics();
    case PanelMode::GorbTrapper:
    case PanelMode::ManageTrapper: return AskToTrap();
    case PanelMode::FeedCrew:
    case PanelMode::FeedGorbTab: return ServeMeal();
    case PanelMode::MarketPromos: return AskToBuyPromo();
    case PanelMode::ClaimLoot: return ClaimLoot();
    case PanelMode::ClaimTrappedGorb: return ClaimTrappedGorb();
    default: return;
  }
}

void GorbPanelHandler::ServeMeal() {
  // A reference to the handler's own selection, so it is reported consumed only after the game has
  // accepted it. An empty or refused meal leaves the preview as it was.
  const FeedSelection& meal = feedGorbHandler->foodPreview;
  if (meal.empty() || !Game().TryFeedStacksToGorb(curGorbToFeed->UniqueID, meal)) return;
  feedGorbHandler->OnFoodPreviewConsumed();
}

void GorbPanelHandler::AskToTrap() {
  const GorbObject* kind = trapperMainHandler->curGorbRef;
  if (!kind) return;
  // Brings the flag up to date just before it is relied on.
  UpdateRecipeComplete();
  if (!recipeComplete) return;
  // Gold equal to the cost is enough; one less leads to the fill view instead of the confirmation.
  if (Data().gold < kind->trapCost) return ShowRecipeFillTrapper(false);
  // The kind is fixed when the popup opens, but the stacks are read on confirmation. The trap
  // starts before Close, while the recipe is still in place.
  Popup().SetTrapGorbConfirm(*kind, OnConfirm([this, kind] {
    host.StartNewGorbTrap(kind->SKUcode, curRecipeStacks);
    Close();
    host.CheckTutorialStep();
  }));
}

}  // namespace brinewick
