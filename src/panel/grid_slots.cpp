#include <fmt/core.h>

#include "core/lists.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// What stands over a grid that lists nothing, in place of the advice to tap.
std::string_view EmptyGridKey(ItemType listed, bool forSale) {
  if (listed == ItemType::Gorb) return "EmptyHouse";
  if (listed == ItemType::Food) return "EmptyLarder";
  return forSale ? "EmptyStall" : "EmptyWardrobe";
}

}  // namespace

void GorbPanelHandler::FillGrid() {
  _gridItems = ListGridItems();
  // The crew and the offers keep a line of their own there.
  if (curMode != PanelMode::SelectCrew && curMode != PanelMode::MarketPromos) {
    const std::string_view advice = DressedItem() ? "InstructionEquip" : "InstructionView";
    bottomAreaTitle->SetText(
        UiText("Generic", _gridItems.empty() ? EmptyGridKey(_curItemType, IsBuyingCosmetics()) : advice));
  }

  // A storage has one more row, for the button that enlarges it.
  const int spaces = CountStorageSpaces();
  UpdateMaxPage(spaces > 0 ? spaces + kColumns : static_cast<int>(_gridItems.size()));

  const int pages = curMaxPageIndex + 1;
  FillPage(bottomSlotsCurPage, curBottomPageIndex);
  if (pages > 1) {
    FillPage(bottomSlotsNextPage, (curBottomPageIndex + 1) % pages);
    FillPage(bottomSlotsPrevPage, (curBottomPageIndex + pages - 1) % pages);
  }

  const bool canGrow = spaces > 0 && (curMode == PanelMode::FoodStorage || gorbHouseShowInactive);
  BuyStorageSpaceBtn->SetActive(canGrow && curBottomPageIndex == curMaxPageIndex);
  if (BuyStorageSpaceBtn->IsActive()) SetBuySpaceBtn(spaces - curMaxPageIndex * itemsPerPage);
}

void GorbPanelHandler::FillPage(const SlotPage& slots, int page) {
  const int spaces = CountStorageSpaces();
  for (int index = page * itemsPerPage; ItemSlotHandler * slot : slots) {
    slot->ClearSlot(CosmeticType::None, index >= std::ssize(_gridItems) && index < spaces);
    if (index < std::ssize(_gridItems)) {
      DrawItem(*slot, _gridItems[index]);
      MarkSlot(*slot, _gridItems[index]);
    }
    ++index;
  }
}

void GorbPanelHandler::DrawItem(ItemSlotHandler& slot, const GridItem& item) const {
  std::visit(Cases{[&](const GorbPtr& gorb) {
                     slot.SetAsGorb(gorb, curMode == PanelMode::SelectCrew, gorb->curGorbState != GorbState::OnStorage);
                   },
                   [&](const FoodPtr& stack) { slot.SetAsFood(stack, ChosenAmount(*stack), false); },
                   [&](const GorbObject* kind) { slot.SetAsGorbObject(*kind); },
                   [&](const GorbObjectVariant* variant) { slot.SetAsGorbVariant(*variant); },
                   [&](const FoodObject* food) { slot.SetAsFood(*food); },
                   [&](const CosmeticObject* cosmetic) { slot.SetAsCosmeticObject(*cosmetic, false); },
                   [&](const PromoPtr& promo) { slot.SetAsPromoItem(*promo); }},
             item);
}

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

void GorbPanelHandler::MarkSlot(ItemSlotHandler& slot, const GridItem& item) const {
  if (slot.selected != IsSelected(item)) slot.SelectSlotSuccess();
  slot.SetDimmedSlot(curMode == PanelMode::SelectCrew && IsBoatFull() && !slot.selected);
}

void GorbPanelHandler::MarkSelection() {
  const int pages = curMaxPageIndex + 1;
  const auto mark = [&](const SlotPage& slots, int page) {
    const int first = page % pages * itemsPerPage;
    for (int k = 0; k < itemsPerPage && first + k < std::ssize(_gridItems); ++k) {
      MarkSlot(*slots[k], _gridItems[first + k]);
    }
  };
  mark(bottomSlotsCurPage, curBottomPageIndex);
  if (pages == 1) return;
  mark(bottomSlotsNextPage, curBottomPageIndex + 1);
  mark(bottomSlotsPrevPage, curBottomPageIndex + pages - 1);
}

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
  const int row = (std::max(spacesOnPage, 0) + kColumns - 1) / kColumns;
  BuyStorageSpaceBtn->SetY(GetSlotPos(row * kColumns, false).y);
  const bool food = curMode == PanelMode::FoodStorage;
  const int count = food ? GorbTools::kFoodSlotsPerPurchase : 1;
  BuyStorageSpaceBtnTxt->SetText(fmt::format(
      "+{} {} {} {}", count,
      food ? UiText("Claim", "StorageFull", "PanelBuySlotsBtn") : UiText("House", "Inactive", "ViewMode", "BuyBedsBtn"),
      GorbTools::InlineSprite2_At36,
      count * (food ? GorbTools::foodStorageSlotPrice : GorbTools::gorbStorageSlotPrice)));
}

}  // namespace brinewick
