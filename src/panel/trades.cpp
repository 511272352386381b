/*
 * Handles the panel's deals: more storage room, the sale of food or a Gorb, and the shop's gem and
 * gold packs. The storage deals are refused in the wrong mode; otherwise a popup asks first, and
 * the change is made in a callback that runs on the player's answer.
 */
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/food_storage_handler.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

void GorbPanelHandler::OnBuyMoreSpaceBtnSelected() {
  if (curMode != PanelMode::GorbStorage && curMode != PanelMode::FoodStorage) return;
  ButtonClickSound(true);
  const Answer onAnswer = BehindPopup([this](int answer) {
    if (_curItemType == ItemType::Food) Log::Info("buy food storage confirm response: {}", answer);
    if (answer == PopupResponse::NoCoin) return DetourToShop();
    if (answer == PopupResponse::Confirm && Game().TryBuyMoreStorage(_curItemType, false)) FillGrid();
  });
  curMode == PanelMode::GorbStorage ? Popup().SetBuyGorbSlots(onAnswer) : Popup().SetBuyFoodSlots(onAnswer);
}

void GorbPanelHandler::SellSelectedFood(FoodPtr food) {
  if (curMode != PanelMode::FoodStorage) return Log::Error("tried to sell food while not on food storage");
  const auto sell = [this, food](int amount) {
    // Compared before the sale, which may change food->stack.
    const bool wholeStack = amount == food->stack;
    if (amount <= 0 || !Game().TrySellInventoryItem(ItemType::Food, *food, amount)) return;
    // A stack sold whole can no longer be shown, so the screen is set up anew; after a part sale
    // the same food stays on display.
    if (wholeStack) return SetAsFoodStorage(false, true);
    foodStorageHandler->ShowFood(food);
    FillGrid();
  };
  Popup().SetSellFoodConfirm(food, BehindPopup(sell));
}

void GorbPanelHandler::SellSelectedGorb(GorbPtr gorb) {
  if (!gorb) return Log::Error("Gorb ref is null");
  if (curMode != PanelMode::GorbStorage) return Log::Error("tried to sell gorb while not on gorb storage");
  if (gorb->curGorbState == GorbState::Raiding) return Log::Warning("Gorb is raiding, can't sell.");
  // With fewer than two Gorbs this is the last one, and the popup only says so.
  if (Data().gorbInventory.Count() < 2) return Popup().SetCantSellLastGorb(gorb, BehindPopup());
  Popup().SetSellGorbConfirm(gorb, OnConfirm([this, gorb] {
                               if (Game().TrySellInventoryItem(ItemType::Gorb, *gorb, 1)) SetAsGorbStorage(false);
                             }));
}

void GorbPanelHandler::OnShopPackSelected(LootType type, int slot, bool /*specialOffer*/) {
  const auto grantGems = [slot] {
    Game().AddGems(GorbTools::RoundToInt(GorbTools::ShopGemSlotsAmmount.at(slot).first));
  };
  const auto exchange = [slot] {
    const auto [gold, gems] = GorbTools::ShopGoldSlotsAmmount.at(slot);
    // The balance is checked on confirmation, not when the popup opens.
    if (Data().gems < gems) return Log::Warning("not enough gems");
    // Lives until the lambda returns, so the payment and the gold fall within one action.
    const GameManager::Action action(Game());
    Game().AddGems(-gems);
    Game().AddGold(gold);
  };
  if (type == LootType::Gems) return Popup().SetBuyGemsConfirm(slot, OnConfirm(grantGems));
  Popup().SetBuyGoldConfirm(slot, OnConfirm(exchange));
}

}  // namespace brinewick
