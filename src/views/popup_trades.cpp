/*
 * Fills the popup for trades: buying packs, Gorbs, food, cosmetics and upgrades, trapping Gorbs,
 * and selling Gorbs or food. Each setter opens its mode, passing on the callback, and then writes
 * the question and the price. Purchases of similar shape share a helper, and OfferMarketItem and
 * OfferUpgrade compare the price with the purse through CheckPrice. The food sale goes on working
 * after it has opened: its bar feeds each new amount to ChooseAmountToSell, which holds it in
 * _curStack.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "graphics/layout.h"
#include "text/localization_manager.h"
#include "views/buttons.h"
#include "views/gorb_popup_handler.h"
#include "views/item_panel_base.h"
#include "views/item_slot_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

constexpr std::string_view kGoldTag = GorbTools::InlineSprite0_At36;
constexpr std::string_view kGemTag = GorbTools::InlineSprite2_At36;
constexpr Vec2 kShopButtonSize{7.1f, 2.5f};

// Returns a reference to the live game data, so each check sees the balance of that moment.
const GameData& Purse() { return GameManager::Instance().gameData; }

std::string PurchaseQuestion(bool isPromo) {
  return isPromo ? UiText("Shop", "BuyConfirmPanelInstruction") : UiText("Market", "BuyItemConfirmPanelInstruction");
}

std::string SaleDisclaimer() { return UiText("House", "Inactive", "ViewMode", "SellConfirmPanelDisclaimer"); }

}  // namespace

void GorbPopupHandler::SetBuyGemsConfirm(int slot, Callback callback) {
  OfferShopPack(PopupMode::BuyGems, std::move(callback), LootType::Gems, slot);
  TopDescTxt->SetText(UiText("Shop", "BuyConfirmPanelInstruction"));
  // This pack is priced in dollars, so the caption has no gold or gem sprite. A slot that the
  // table does not list makes at throw.
  ConfirmBtnTxt->SetText(fmt::format("<size=36> ${} USD", GorbTools::ShopGemSlotsAmmount.at(slot).second));
}

void GorbPopupHandler::SetBuyGoldConfirm(int slot, Callback callback) {
  OfferShopPack(PopupMode::BuyGold, std::move(callback), LootType::Gold, slot);
  TopDescTxt->SetText(UiText("Shop", "ConfirmPanelInstruction01"));
  ConfirmBtnTxt->SetText(fmt::format("<size=36>{} <sprite=2> {}", UiText("Shop", "ConfirmPanelExchangeBtn"),
                                     GorbTools::ShopGoldSlotsAmmount.at(slot).second));
}

void GorbPopupHandler::OfferShopPack(PopupMode mode, Callback callback, LootType currency, int slot) {
  Open(mode, std::move(callback));
  ShowSlots(1);
  ItemSlots[0]->SetAsShopPopupIcon(currency, slot);
  // Replaces the green sprite and the frame's width of 6.7, so it must come after the layout.
  ConfirmBtn->sprite = Art().YellowBtnWithLines;
  ConfirmBtn->size = kShopButtonSize;
}

void GorbPopupHandler::SetSellGorbConfirm(const GorbPtr& gorb, Callback callback) {
  Open(PopupMode::SellGorb, std::move(callback));
  Place(*TopDescTxt, {0, 6.2f});
  TopDescTxt->SetText(fmt::format("{} {}?",
                                  UiText("House", "Inactive", "ViewMode", "SellGorbConfirmPanelInstruction_Head"),
                                  Literal(gorb->itemName)));
  ShowGorb(gorb);
  // The player's Gorb supplies its SKUcode; the price comes from the catalogue entry under that
  // code, and at throws if there is none.
  SetCaption(UiText("Generic", "SellBtn"), kGoldTag,
             GorbTools::GetGoldToSellGorb(Catalogue::gorbReference.at(gorb->SKUcode)));
  BottomDescTxt->SetText(SaleDisclaimer());
}

void GorbPopupHandler::SetTrapGorbConfirm(const GorbObject& gorb, Callback callback) {
  Open(PopupMode::TrapGorb, std::move(callback));
  Place(*TopDescTxt, {0, 6.1f});
  TopDescTxt->SetText(fmt::format("<line-height=150%>{}", UiText("Trapper", "ConfirmPanelInstruction")));
  ShowGorb(gorb);
  SetCaption(UiText("Village", "Traps", "HireBtn"), kGoldTag, gorb.trapCost);
  BottomDescTxt->SetText(UiText("Trapper", "ConfirmFoodSetPanelDisclaimer"));
  NotifyTutorial();
}

void GorbPopupHandler::SetSellFoodConfirm(const FoodPtr& food, Callback callback) {
  Open(PopupMode::SellFood, std::move(callback));
  TopDescTxt->SetText(UiText("Storeroom", "SellFoodConfirmPanelInstruction"));
  BottomDescTxt->SetText(SaleDisclaimer());
  ShowIcon(Art().GetFoodSprite(food->SKUcode));
  CentreDrawing(PopupIcon->GetNode(), {0, 2.2f}, 1, 6);
  ShowGlow({0, 2.2f}, 1.6f);
  // Slider and step buttons both end in ChooseAmountToSell, so the limits are kept in one place.
  // With a stack of 8, a slider at 0.25 asks for 2, and plus then asks for 3. The food is captured
  // by value, as the parameter is a reference that the actions outlive.
  StackBarInstance->EnableStackBar(
      [this, food](float t) { ChooseAmountToSell(*food, GorbTools::RoundToInt(static_cast<float>(food->stack) * t)); },
      [this, food](bool plus) { ChooseAmountToSell(*food, _curStack + (plus ? 1 : -1)); });
  // EnableStackBar picks an icon for some panel modes and leaves it alone in others, so the gold
  // is set after it.
  StackBarInstance->curStackIcon->sprite = Art().GoldIcon;
  // Starts with nothing chosen, and draws the bar and the caption to match.
  ChooseAmountToSell(*food, 0);
}

void GorbPopupHandler::ChooseAmountToSell(const Food& food, int amount) {
  // The price of a single unit, because the bar and the caption multiply it by the amount.
  const int unitPrice = GorbTools::GetGoldToSellFoodStack(food, 1);
  // Keeps the amount within the stack: with 12 in stock, 15 becomes 12, and a step down from 0
  // stays at 0.
  _curStack = std::max(0, std::min(amount, food.stack));
  StackBarInstance->SetStackFill(_curStack, unitPrice, food.stack);
  SetCaption(UiText("Generic", "SellBtn"), kGoldTag, _curStack * unitPrice);
}

void GorbPopupHandler::SetBuyPromoGorbConfirm(const PromoItem& gorb, Callback callback, bool isPromo) {
  Open(PopupMode::BuyGorb, std::move(callback));
  // static_pointer_cast does not check the type, so the promo's itemRef must be a Gorb.
  ShowGorb(std::static_pointer_cast<Gorb>(gorb.itemRef));
  OfferMarketItem(GorbTools::GetGemsToBuyGorb(Catalogue::gorbReference.at(gorb.itemRef->SKUcode)), true, isPromo);
}

void GorbPopupHandler::SetBuyFoodStackConfirm(const FoodPtr& food, Callback callback, bool isPromo) {
  Open(PopupMode::BuyFood, std::move(callback));
  ShowSlots(1);
  // A line of one between the limits 0 and 0: the middle of the popup.
  GorbTools::SetItemSlotsLine(ItemSlots[0]->GetNode(), 0, 1, 0, 0, kSlotSeparation);
  ItemSlots[0]->SetAsFood(food, -1, true);
  OfferMarketItem(GorbTools::GetGoldToBuyFoodStack(*food), false, isPromo);
}

void GorbPopupHandler::OfferMarketItem(int price, bool inGems, bool isPromo) {
  // Worked out first, so that the purse is tested against the same price that the caption shows.
  price = GorbTools::PromoPrice(price, isPromo);
  CheckPrice(price, inGems ? Purse().gems : Purse().gold);
  // _hasCoin has to reflect this price, which is why CheckPrice comes before the question is
  // chosen.
  TopDescTxt->SetText(_hasCoin ? PurchaseQuestion(isPromo) : "Not enough currency");
  SetCaption(UiText("Generic", "BuyBtn"), inGems ? kGemTag : kGoldTag, price);
}

void GorbPopupHandler::SetBuyCosmeticsConfirm(Callback callback, bool isPromo) {
  Open(PopupMode::BuyCosmetic, std::move(callback));
  TopDescTxt->SetText(PurchaseQuestion(isPromo));
  const CosmeticBasket basket = ItemPanelBase::Current()->CosmeticsToBuy();
  // In the promo market the caption carries one price in one currency. Elsewhere a basket may mix
  // gold and gems, so the loop just fills slots and the two totals follow at the end.
  const bool promotion = ItemPanelBase::curMode == PanelMode::MarketPromos;
  LineUpSlots(basket.cosmetics.Count());
  for (int slot = 0; const auto& [type, code] : basket.cosmetics) {
    const CosmeticObject& entry = *Catalogue::cosmeticReference.at(type).at(code);
    ItemSlots[slot++]->SetAsCosmeticObject(entry, promotion && isPromo);
    if (!promotion) continue;
    // Each pass writes the same caption, so with several entries the last one's price stands.
    SetCaption(UiText("Generic", "BuyBtn"), entry.PaidWithGold ? kGoldTag : kGemTag,
               GorbTools::PromoPrice(entry.Value, isPromo));
  }
  if (promotion) return;
  ShowTwoPrices({ConfirmBtn, ConfirmBtnTxt, ConfirmBtnTxtTopRow, ConfirmBtnTxtBottomRow},
                GorbTools::PromoPrice(basket.gems, isPromo), GorbTools::PromoPrice(basket.gold, isPromo));
}

void GorbPopupHandler::SetBuySeatConfirm(Callback callback) {
  OfferUpgrade(PopupMode::BuyBoatSeat, std::move(callback), Art().BuyBoatSeatIcon,
               UiText("Raid", "BuySeatConfirmPanelInstruction"), GorbTools::baseSeatsUpgradeCost);
  NotifyTutorial();
}

void GorbPopupHandler::SetBuyBoatConfirm(Callback callback) {
  OfferUpgrade(PopupMode::BuyBoat, std::move(callback), Art().BuyBoatIcon,
               UiText("Village", "Docks", "BuyBoatConfirmPanelInstruction"), GorbTools::newBoatGemPrice);
}

void GorbPopupHandler::SetBuyGorbSlots(Callback callback) {
  OfferUpgrade(PopupMode::BuyGorbSlots, std::move(callback), Art().BuyGorbSlotsIcon,
               UiText("House", "Inactive", "ViewMode", "BuyBedsConfirmPanelInstruction"),
               GorbTools::gorbStorageSlotPrice);
}

void GorbPopupHandler::SetBuyFoodSlots(Callback callback) {
  OfferUpgrade(PopupMode::BuyFoodSlots, std::move(callback), Art().BuyFoodSlotsIcon,
               UiText("Storeroom", "BuySlotConfirmPanelInstruction"),
               GorbTools::kFoodSlotsPerPurchase * GorbTools::foodStorageSlotPrice);
}

void GorbPopupHandler::SetBuyTrapSlot(Callback callback) {
  OfferUpgrade(PopupMode::BuyTrap, std::move(callback), Art().BuyTrapSlotIcon,
               UiText("Trapper", "ConfirmPanelInstruction"), GorbTools::newTrapGemPrice);
}

void GorbPopupHandler::OfferUpgrade(PopupMode mode, Callback callback, const Sprite* icon, std::string_view question,
                                    int gems) {
  // The opening comes first, because LayOut blanks the caption that the price is then written on.
  OpenWithPicture(mode, std::move(callback), icon, question);
  // These upgrades are paid for in gems, so the gold in the purse plays no part.
  CheckPrice(gems, Purse().gems);
  ConfirmBtnTxt->SetText(fmt::format("{} {}", kGemTag, gems));
}

}  // namespace brinewick
