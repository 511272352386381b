/*
 * Fills the panel's grid with what the current mode and tab list, on three pages of slots: the one
 * on show and the two that wait on either side of it. FillGrid takes the list into _gridItems,
 * counts the pages and lets FillKind choose a filler by _curItemType. The fillers meet in
 * FillPage, which draws, marks and clears the slots. MarkSelection later refreshes the marks
 * without a new list, so it relies on _gridItems and the page indices left by the last fill.
 */
#include <fmt/core.h>

#include "core/lists.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"

namespace brinewick {
void GorbPanelHandler::FillGrid() {
  // The list comes first because ShowEmptyGrid, CountPageItems and FillPage all read _gridItems.
  // The page count must come before the filling: UpdateMaxPage pulls curBottomPageIndex back into
  // range, and FillPage could otherwise start past the end of a list that has shrunk.
  _gridItems = ListGridItems();
  // The crew and the offers keep a line of their own there.
  if (curMode != PanelMode::SelectCrew && curMode != PanelMode::MarketPromos) {
    // The house's advice stays over its dressing tab.
    bottomAreaTitle->SetText(
        UiText("Generic", curMode == PanelMode::EditBoat ? "InstructionEquip" : "InstructionView"));
  }
  ShowEmptyGrid();
  UpdateMaxPage(CountPageItems());
  FillKind(bottomSlotsCurPage, -1);
  if (_curItemType != ItemType::MarketList) SetExtraBottomSlotsGroupItems();
  PlaceBuySpaceBtn();
}

// A page of -1 stands for curBottomPageIndex; the side pages pass their own index, already
// wrapped. An item type without a filler leaves the page cleared.
void GorbPanelHandler::FillKind(const SlotPage& slots, int page) {
  switch (_curItemType) {
    case ItemType::Gorb: return UpdateGorbsOnSlots(slots, page);
    case ItemType::Food: return UpdateFoodTypeOnSlots(slots, page);
    case ItemType::GorbCosmetic:
    case ItemType::BoatCosmetic: return UpdateCosmeticSlots(slots, page);
    case ItemType::MarketList: return UpdateMarketPromoSlots();
    default: ClearAllBottomSlots(&slots);
  }
}

void GorbPanelHandler::SetExtraBottomSlotsGroupItems() {
  if (curMaxPageIndex <= 0) return;
  // The pages wrap, so a turn past either end has something to slide in. With curMaxPageIndex 2
  // and page 2 shown, the next page takes 0 and the previous one 1. With two pages in all, both
  // sides hold the same other page.
  FillKind(bottomSlotsNextPage, curBottomPageIndex + 1 > curMaxPageIndex ? 0 : curBottomPageIndex + 1);
  FillKind(bottomSlotsPrevPage, curBottomPageIndex - 1 < 0 ? curMaxPageIndex : curBottomPageIndex - 1);
}

void GorbPanelHandler::UpdateGorbsOnSlots(const SlotPage& forSlotsPage, int forPageIndex) {
  FillPage(forSlotsPage, forPageIndex < 0 ? curBottomPageIndex : forPageIndex);
  if (&forSlotsPage == &bottomSlotsCurPage && curMode == PanelMode::SelectCrew) CheckBoatFull(false);
}

void GorbPanelHandler::UpdateFoodTypeOnSlots(const SlotPage& forSlotsPage, int forPageIndex) {
  FillPage(forSlotsPage, forPageIndex < 0 ? curBottomPageIndex : forPageIndex);
}

void GorbPanelHandler::UpdateCosmeticSlots(const SlotPage& forSlotsPage, int forPageIndex) {
  UnselectAllBottomSlots(&forSlotsPage);
  if (IsBuyingCosmetics()) {
    SetMarketCosmeticsOnBottomSlots(forSlotsPage, forPageIndex);
    return;
  }
  FillPage(forSlotsPage, forPageIndex < 0 ? curBottomPageIndex : forPageIndex);
}

int GorbPanelHandler::SetMarketCosmeticsOnBottomSlots(const SlotPage& forSlotsPage, int forPageIndex) {
  return FillPage(forSlotsPage, forPageIndex < 0 ? curBottomPageIndex : forPageIndex);
}

// Takes neither slots nor a page, since the offers use just the page on show. Outside MarketPromos
// the null pointer makes ClearAllBottomSlots clear that same page.
void GorbPanelHandler::UpdateMarketPromoSlots() {
  if (curMode != PanelMode::MarketPromos) return ClearAllBottomSlots(nullptr);
  FillPage(bottomSlotsCurPage, curBottomPageIndex);
}

void GorbPanelHandler::ClearAllBottomSlots(const SlotPage* forSlotsPage) {
  for (ItemSlotHandler* slot : forSlotsPage ? *forSlotsPage : bottomSlotsCurPage)
    slot->ClearSlot(CosmeticType::None, false);
}

// Empties the slots from curIndex to the end of the page. The first remainingSlots of them are
// cleared with true, which FillPage uses to mark storage spaces, and the rest with false. For
// curIndex 4 and remainingSlots 3, slots 4, 5 and 6 get true and slot 7 onwards false.
void GorbPanelHandler::ClearRemainingSlots(int curIndex, int remainingSlots, const SlotPage* forSlotsPage) {
  Log::Info("Clearing remainig slots from index {} with remining {}", curIndex, remainingSlots);
  const SlotPage& slots = forSlotsPage ? *forSlotsPage : bottomSlotsCurPage;
  for (int i = 0; curIndex + i < std::ssize(slots); ++i)
    slots[curIndex + i]->ClearSlot(CosmeticType::None, i < remainingSlots);
}

void GorbPanelHandler::UnselectAllBottomSlots(const SlotPage* forSlotsPage) {
  for (ItemSlotHandler* slot : forSlotsPage ? *forSlotsPage : bottomSlotsCurPage) {
    // SelectSlotSuccess flips the mark, as MarkSlot also relies on, so calling it on a slot that
    // is not selected would select it.
    if (slot->selected) slot->SelectSlotSuccess();
  }
}

void GorbPanelHandler::PlaceBuySpaceBtn() {
  const bool lastPage = curBottomPageIndex == curMaxPageIndex;
  if (curMode == PanelMode::GorbStorage) {
    const int placed =
        std::clamp(static_cast<int>(_gridItems.size()) - curBottomPageIndex * itemsPerPage, 0, itemsPerPage);
    // Hidden first, because SetBuySpaceBtn returns without touching the button when the page has
    // no row left for it.
    BuyStorageSpaceBtn->SetActive(false);
    if (gorbHouseShowInactive && lastPage && placed < itemsPerPage) {
      // The difference falls below zero when the spare row alone opens the last page. With 15
      // slots a page in rows of 5 and 28 spaces, CountPageItems gives 33, the last page is 2, and
      // 28 - 30 is -2, which SetBuySpaceBtn treats as a page without spaces.
      SetBuySpaceBtn(CountStorageSpaces() - curMaxPageIndex * itemsPerPage);
    }
    return;
  }
  if (curMode != PanelMode::FoodStorage) return BuyStorageSpaceBtn->SetActive(false);
  // A larder with nothing in it leaves the button as it was.
  if (foodTabsCarousel.empty()) return;
  if (!lastPage) return BuyStorageSpaceBtn->SetActive(false);
  SetBuySpaceBtn(Data().foodInventorySize % itemsPerPage);
}

// Counts the slots to mark after the placed items. For GorbStorage with 15 slots a page, 20 spaces
// and 17 Gorbs, page 1 has 20 - 15 = 5 spaces and 2 Gorbs, so 3 are marked. The result is negative
// when items outnumber spaces, and FillPage lifts that to 0.
int GorbPanelHandler::MarkedSpaces(int page, int placed) const {
  if (curMode == PanelMode::GorbStorage) {
    return std::clamp(CountStorageSpaces() - page * itemsPerPage, 0, itemsPerPage) - placed;
  }
  if (curMode != PanelMode::FoodStorage || foodTabsCarousel.empty()) return 0;
  // The larder marks its spaces on its last page by the rest of its size over whole pages.
  if (page < curMaxPageIndex) return itemsPerPage - placed;
  return Data().foodInventorySize % itemsPerPage - placed;
}

int GorbPanelHandler::CountPageItems() const {
  const int spaces = CountStorageSpaces();
  // A storage has one more row, for the button that enlarges it.
  if (spaces > 0) return spaces + kColumns;
  if ((_curItemType == ItemType::GorbCosmetic || _curItemType == ItemType::BoatCosmetic) && IsBuyingCosmetics()) {
    // The pages are those of the whole catalogue of the kind, less what is owned of it.
    const int owned = Data().cosmeticInventory.Get(curCosmeticTab).Count();
    return std::max(Catalogue::cosmeticReference.at(curCosmeticTab).Count() - owned, 0);
  }
  switch (curMode) {
    // Room for every Gorb owned, those away from home included.
    case PanelMode::SelectCrew: return Data().gorbInventory.Count();
    // The free places of the larder and those that this family takes.
    case PanelMode::FeedCrew:
    case PanelMode::FeedGorbTab:
    case PanelMode::ManageTrapper:
      if (foodTabsCarousel.empty()) return 0;
      // A larder filled past its size still pages to its last stack.
      return std::max(Data().foodInventorySize - Game().GetCurUsedFoodSlotsForType(FoodType::Any) +
                          Game().GetCurUsedFoodSlotsForType(CurFoodType()),
                      static_cast<int>(_gridItems.size()));
    default: return static_cast<int>(_gridItems.size());
  }
}

void GorbPanelHandler::ShowEmptyGrid() {
  const bool cosmetics = _curItemType == ItemType::GorbCosmetic || _curItemType == ItemType::BoatCosmetic;
  const bool empty = cosmetics && _gridItems.empty();
  emptyGridPicture->SetActive(empty);
  if (empty) emptyGridIcon->sprite = CosmeticTabIcon(curCosmeticTab, false);
}

// Draws one page of _gridItems and returns how many items it placed. With 15 slots a page, page 1
// of 20 items starts at index 15 and places 5, and ClearRemainingSlots takes over at slot 5. A
// page that starts past the end of the list places 0.
int GorbPanelHandler::FillPage(const SlotPage& slots, int page) {
  ClearAllBottomSlots(&slots);
  const int first = page * itemsPerPage, listed = static_cast<int>(_gridItems.size());
  const bool shown = &slots == &bottomSlotsCurPage;
  const bool ownedFood = _curItemType == ItemType::Food && curMode != PanelMode::FoodCatalog;
  if (ownedFood && !foodTabsCarousel.empty()) {
    Log::Info("curtabindex: {}, number of food types on carousel: {}", curTabIndex, foodTabsCarousel.size());
  }
  const int placed = std::clamp(listed - first, 0, itemsPerPage);
  const int marked = std::max(MarkedSpaces(page, placed), 0);
  for (int index = first; ItemSlotHandler * slot : slots) {
    if (index < listed) {
      if (const auto* cosmetic = std::get_if<const CosmeticObject*>(&_gridItems[index]);
          cosmetic && !IsBuyingCosmetics()) {
        Log::Info("cur tab: {}", NameOf((*cosmetic)->SKUcode));
      }
      DrawItem(*slot, _gridItems[index], shown);
      MarkSlot(*slot, _gridItems[index], shown);
    }
    ++index;
  }
  ClearRemainingSlots(placed, marked, &slots);
  if (curMode == PanelMode::GorbStorage) Log::Info("Cur index {} max index: {}", page, curMaxPageIndex);
  return placed;
}

void GorbPanelHandler::DrawItem(ItemSlotHandler& slot, const GridItem& item, bool shown) const {
  std::visit(Cases{[&](const GorbPtr& gorb) {
                     const bool crew = curMode == PanelMode::SelectCrew;
                     // The crew stands out, chosen, on the page shown, and as away on the pages about to slide in.
                     const bool seated = crew && shown && Contains(curBoatRef->gorbsAboard, gorb->UniqueID);
                     slot.SetAsGorb(gorb, crew, !seated && gorb->curGorbState != GorbState::OnStorage);
                   },
                   [&](const FoodPtr& stack) { slot.SetAsFood(stack, ChosenAmount(*stack), false); },
                   [&](const GorbObject* kind) { slot.SetAsGorbObject(*kind); },
                   [&](const GorbObjectVariant* variant) { slot.SetAsGorbVariant(*variant); },
                   [&](const FoodObject* food) { slot.SetAsFood(*food); },
                   [&](const CosmeticObject* cosmetic) { slot.SetAsCosmeticObject(*cosmetic, false); },
                   [&](const PromoPtr& promo) { slot.SetAsPromoItem(*promo); }},
             item);
}

// Each kind of item has its own holder of the current choice. Outside GorbStorage a Gorb is looked
// up among the gorbsAboard of curBoatRef, so a mode that lists Gorbs by GorbPtr must set
// curBoatRef first. Catalogue entries are compared as whole items with _catalogPick.
bool GorbPanelHandler::IsSelected(const GridItem& item) const {
  return std::visit(Cases{[&](const GorbPtr& gorb) {
                            if (curMode == PanelMode::GorbStorage) return gorb == gorbStorageHandler->curGorb;
                            return Contains(curBoatRef->gorbsAboard, gorb->UniqueID);
                          },
                          [&](const FoodPtr& stack) {
                            if (curMode == PanelMode::FoodStorage) return stack == foodStorageHandler->curFood;
                            if (curMode == PanelMode::ManageTrapper) return stack == trapperManageHandler->curFood;
                            return stack == feedGorbHandler->curFood;
                          },
                          [&](const GorbObject* kind) { return kind == trapperMainHandler->curGorbRef; },
                          [&](const GorbObjectVariant*) { return item == _catalogPick; },
                          [&](const FoodObject*) { return item == _catalogPick; },
                          [&](const CosmeticObject* cosmetic) {
                            return editCosmeticHandler->GetCurSelectedCosmetic(cosmetic->cosmeticType) ==
                                   cosmetic->SKUcode;
                          },
                          [&](const PromoPtr& promo) { return promo == marketHandler->curPromoItem; }},
                    item);
}

void GorbPanelHandler::MarkSlot(ItemSlotHandler& slot, const GridItem& item, bool shown) const {
  const bool crew = curMode == PanelMode::SelectCrew;
  // Flips the mark just when it differs from the one wanted, which on the side pages of SelectCrew
  // is off even for a Gorb aboard. The dimming reads slot.selected afterwards, so the order
  // matters: with a full boat, the crew on the page shown stays undimmed.
  if (slot.selected != (IsSelected(item) && (shown || !crew))) slot.SelectSlotSuccess();
  slot.SetDimmedSlot(crew && shown && IsBoatFull() && !slot.selected);
}

void GorbPanelHandler::MarkSelection() {
  const int pages = curMaxPageIndex + 1;
  const auto mark = [&](const SlotPage& slots, int page) {
    // The page passed in may run past the last one, and the remainder wraps it: with 3 pages and
    // page 0 shown, the previous page is (0 + 3 - 1) % 3 = 2.
    const int first = page % pages * itemsPerPage;
    const bool shown = &slots == &bottomSlotsCurPage;
    for (int k = 0; k < itemsPerPage && first + k < std::ssize(_gridItems); ++k) {
      // A Gorb seated or left ashore changes how it is drawn, not only its mark.
      if (curMode == PanelMode::SelectCrew) DrawItem(*slots[k], _gridItems[first + k], shown);
      MarkSlot(*slots[k], _gridItems[first + k], shown);
    }
  };
  mark(bottomSlotsCurPage, curBottomPageIndex);
  if (pages == 1) return;
  mark(bottomSlotsNextPage, curBottomPageIndex + 1);
  mark(bottomSlotsPrevPage, curBottomPageIndex + pages - 1);
}

// Gives how much of the stack is chosen for feeding or for the trap's recipe, 0 when none of it
// is, and -1 in modes that choose no amounts. IsStackChosen treats 0 and -1 alike. Recipe stacks
// are matched by UniqueID, so two stacks of the same food stay apart.
int GorbPanelHandler::ChosenAmount(const Food& stack) const {
  if (curMode == PanelMode::FeedCrew || curMode == PanelMode::FeedGorbTab) {
    return feedGorbHandler->foodPreview.Get(stack);
  }
  if (curMode != PanelMode::ManageTrapper) return -1;
  const std::vector<Food> chosen = curRecipeStacks.Get(Catalogue::foodReference.at(stack.SKUcode).foodType);
  const auto found =
      std::find_if(chosen.begin(), chosen.end(), [&](const Food& food) { return food.UniqueID == stack.UniqueID; });
  return found != chosen.end() ? found->stack : 0;
}

bool GorbPanelHandler::IsStackChosen(const Food& stack) const { return ChosenAmount(stack) > 0; }

void GorbPanelHandler::SetBuySpaceBtn(int spacesOnPage) {
  // The row after the last that holds spaces; a page with a space in its last row has no room left for it.
  if (spacesOnPage > 2 * kColumns) return;
  // Rounds up to whole rows: with 5 columns, 7 spaces give (7 + 4) / 5 = 2, so the button goes to
  // the third row, and 0 spaces put it in the first.
  const int row = (std::max(spacesOnPage, 0) + kColumns - 1) / kColumns;
  BuyStorageSpaceBtn->SetY(GetSlotPos(row * kColumns, false).y);
  BuyStorageSpaceBtn->SetActive(true);
  const bool food = curMode == PanelMode::FoodStorage;
  const int count = food ? GorbTools::kFoodSlotsPerPurchase : 1;
  BuyStorageSpaceBtnTxt->SetText(fmt::format(
      "+{} {} {} {}", count,
      food ? UiText("Claim", "StorageFull", "PanelBuySlotsBtn") : UiText("House", "Inactive", "ViewMode", "BuyBedsBtn"),
      GorbTools::InlineSprite2_At36,
      count * (food ? GorbTools::foodStorageSlotPrice : GorbTools::gorbStorageSlotPrice)));
}

}  // namespace brinewick
