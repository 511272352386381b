/*
 * Sells the selected promo item of the market. AskToBuyPromo checks the balance and puts up the
 * confirmation, whose answer runs the purchase through TryBuyPromo, where the offer is used up
 * once the buying has worked. A Gorb or food that can't be bought leads, a frame later, to a popup
 * that offers to manage the storage or buy room. The panel is put behind the popups meanwhile, and
 * each path that ends the purchase has to bring it back.
 */
#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/market_handler.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

// A balance equal to the price is enough: 50 gold buys an item whose promo price comes to 50.
bool GorbPanelHandler::CanBuyPromoItem(const PromoItem& promoItem) {
  return (promoItem.paidWithGems ? Data().gems : Data().gold) >= GorbTools::PromoPrice(promoItem.price);
}

void GorbPanelHandler::AskToBuyPromo() {
  const PromoPtr promo = marketHandler->curPromoItem;
  if (!promo) return;
  if (!CanBuyPromoItem(*promo)) return DetourToShop();

  // A purchase that finds no room keeps the panel behind the popups until the popup about the room is answered.
  const auto onAnswer = [this](std::function<void()> buy) {
    // Runs while the popup is being prepared, not when it is answered. On Confirm the flag stays
    // set, and BuyPromoGorb or BuyPromoFood clears it after a success.
    SetPanelBehind(true);
    return [this, buy = std::move(buy)](int answer) {
      if (answer == PopupResponse::Confirm) return buy();
      SetPanelBehind(false);
    };
  };
  if (const auto gorb = std::dynamic_pointer_cast<Gorb>(promo->itemRef)) {
    return Popup().SetBuyPromoGorbConfirm(*promo, onAnswer([=, this] { BuyPromoGorb(promo, gorb); }), true);
  }
  if (const auto food = std::dynamic_pointer_cast<Food>(promo->itemRef)) {
    return Popup().SetBuyFoodStackConfirm(food, onAnswer([=, this] { BuyPromoFood(promo, food); }), true);
  }
  // The basket is taken when the question is asked, so the answer buys what was selected then.
  const auto buy = [basket = CosmeticsToBuy()] { return Game().TryBuySelectedCosmetics(basket.cosmetics, true); };
  Popup().SetBuyCosmeticsConfirm(OnConfirm([=, this] { TryBuyPromo(promo, buy); }), true);
}

bool GorbPanelHandler::TryBuyPromo(const PromoPtr& promo, const std::function<bool()>& buy) {
  const GameManager::Action action(Game());
  if (!buy()) return false;
  const bool isGorb = GorbTools::SKUToItemType(promo->itemRef->SKUcode) == ItemType::Gorb;
  // Reached only after a successful purchase. A failed one leaves the offer and the selection
  // alone, so the popups about room can read curPromoItem again.
  Game().ConsumePromoItem(*promo, isGorb ? ItemType::Gorb : ItemType::None);
  marketHandler->ClearSelection(false);
  SetLayoutItems(ItemType::MarketList, true, false);
  return true;
}

void GorbPanelHandler::BuyPromoGorb(const PromoPtr& promo, const GorbPtr& gorb) {
  if (!TryBuyPromo(promo, [&] { return !Game().TryBuyNewGorbRef(*gorb, true, false).IsEmpty(); })) {
    StartRoutine(DelayedNoGorbSpacePopupCall(gorb));
    return;
  }
  SetPanelBehind(false);
}

void GorbPanelHandler::BuyPromoFood(const PromoPtr& promo, const FoodPtr& food) {
  if (!TryBuyPromo(promo, [food] { return Game().TryBuyFoodStack(*food, true, false); })) {
    StartRoutine(DelayedNoFoodSpacePopupCall(food));
    return;
  }
  SetPanelBehind(false);
}

// The popup forgets its question only once the answer has been given, so the next question waits for the next frame.
Routine GorbPanelHandler::DelayedNoFoodSpacePopupCall(FoodPtr f) {
  // The coroutine holds f by value, which keeps the food alive through the wait and until the
  // answer.
  constexpr Wait kNextFrame = WaitSeconds(0);
  co_await kNextFrame;
  const auto onAnswer = [this, f](int answer) {
    if (answer == PopupResponse::Manage) return SetAsFoodStorage(false, false);
    if (answer != PopupResponse::BuySlot) return;
    if (Data().gems < GorbTools::kFoodSlotsPerPurchase * GorbTools::foodStorageSlotPrice) return SetAsShopMode();
    // Read afresh, since the selection may have gone by the time the popup is answered.
    const PromoPtr promo = marketHandler->curPromoItem;
    if (!promo) return;
    TryBuyPromo(promo, [&] {
      // The room has to come first; if it can't be bought, the stack isn't tried.
      return Game().TryBuyMoreStorage(ItemType::Food, false) && Game().TryBuyFoodStack(*f, true, false);
    });
  };
  Popup().SetNoFoodSpace(f, BehindPopup(onAnswer));
}

Routine GorbPanelHandler::DelayedNoGorbSpacePopupCall(GorbPtr f) {
  constexpr Wait kNextFrame = WaitSeconds(0);
  co_await kNextFrame;
  const auto onAnswer = [this, f](int answer) {
    if (answer == PopupResponse::Manage) return SetAsGorbStorage(false);
    if (answer != PopupResponse::BuySlot) return;
    if (Data().gems < GorbTools::gorbStorageSlotPrice) return SetAsShopMode();
    const PromoPtr promo = marketHandler->curPromoItem;
    // One call adds both the slot and the Gorb, where food takes two.
    if (promo) TryBuyPromo(promo, [&] { return Game().AddGorbWithSlots(*f, true); });
  };
  Popup().SetNoGorbSpace(Catalogue::gorbReference.at(f->SKUcode), BehindPopup(onAnswer));
}

}  // namespace brinewick
