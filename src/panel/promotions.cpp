#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/market_handler.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

bool GorbPanelHandler::CanBuyPromoItem(const PromoItem& promoItem) {
  return (promoItem.paidWithGems ? Data().gems : Data().gold) >= GorbTools::PromoPrice(promoItem.price);
}

void GorbPanelHandler::AskToBuyPromo() {
  const PromoPtr promo = marketHandler->curPromoItem;
  if (!promo) return;
  if (!CanBuyPromoItem(*promo)) return DetourToShop();

  if (const auto gorb = std::dynamic_pointer_cast<Gorb>(promo->itemRef)) {
    return Popup().SetBuyPromoGorbConfirm(*promo, OnConfirm([=, this] { BuyPromoGorb(promo, gorb); }), true);
  }
  if (const auto food = std::dynamic_pointer_cast<Food>(promo->itemRef)) {
    return Popup().SetBuyFoodStackConfirm(food, OnConfirm([=, this] { BuyPromoFood(promo, food); }), true);
  }
  const auto buy = [basket = CosmeticsToBuy()] { return Game().TryBuySelectedCosmetics(basket.cosmetics, true); };
  Popup().SetBuyCosmeticsConfirm(OnConfirm([=, this] { TryBuyPromo(promo, buy); }), true);
}

bool GorbPanelHandler::TryBuyPromo(const PromoPtr& promo, const std::function<bool()>& buy) {
  const GameManager::Action action(Game());
  if (!buy()) return false;
  const bool isGorb = GorbTools::SKUToItemType(promo->itemRef->SKUcode) == ItemType::Gorb;
  Game().ConsumePromoItem(*promo, isGorb ? ItemType::Gorb : ItemType::None);
  marketHandler->ClearSelection(false);
  SetLayoutItems(ItemType::MarketList, true, false);
  return true;
}

void GorbPanelHandler::BuyPromoGorb(const PromoPtr& promo, const GorbPtr& gorb) {
  if (TryBuyPromo(promo, [&] { return !Game().TryBuyNewGorbRef(*gorb, true, false).IsEmpty(); })) return;
  const auto onAnswer = [=, this](int answer) {
    if (answer == PopupResponse::Manage) return SetAsGorbStorage(false);
    if (answer != PopupResponse::BuySlot) return;
    if (Data().gems < GorbTools::gorbStorageSlotPrice + GorbTools::PromoPrice(promo->price)) return SetAsShopMode();
    // One bed is not enough for a house that returning crews have overfilled: room must be made there.
    if (!TryBuyPromo(promo, [&] { return Game().AddGorbWithSlots(*gorb, true); })) SetAsGorbStorage(false);
  };
  Popup().SetNoGorbSpace(Catalogue::gorbReference.at(gorb->SKUcode), BehindPopup(onAnswer));
}

void GorbPanelHandler::BuyPromoFood(const PromoPtr& promo, const FoodPtr& food) {
  const auto buy = [food] { return Game().TryBuyFoodStack(*food, true, false); };
  if (TryBuyPromo(promo, buy)) return;
  const auto onAnswer = [=, this](int answer) {
    if (answer == PopupResponse::Manage) return SetAsFoodStorage(false, false);
    if (answer != PopupResponse::BuySlot) return;
    if (Data().gems < GorbTools::kFoodSlotsPerPurchase * GorbTools::foodStorageSlotPrice) return SetAsShopMode();
    TryBuyPromo(promo, [&] { return Game().TryBuyMoreStorage(ItemType::Food, false) && buy(); });
  };
  Popup().SetNoFoodSpace(food, BehindPopup(onAnswer));
}

}  // namespace brinewick
