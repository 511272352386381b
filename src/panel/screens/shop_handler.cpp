/*
 * Fills the shop's packs with amounts, prices and tap callbacks. Gem packs are priced in dollars
 * and the gold pack in gems, but a tap on either goes to OnShopPackSelected with the pack's type,
 * slot and special flag.
 */
#include "panel/screens/shop_handler.h"

#include <fmt/core.h>

#include "core/balance.h"
#include "panel/gorb_panel_handler.h"
#include "text/localization_manager.h"

namespace brinewick {

void ShopHandler::SetValues(GorbPanelHandler& panel) {
  // The tap callback keeps the panel by reference and the rest by value, since those parameters
  // are gone by the time of a tap.
  const auto bind = [&panel](const Pack& pack, LootType type, int slot, bool special) {
    pack.button.button->OverrideCallback(
        Clicking([&panel, type, slot, special] { panel.OnShopPackSelected(type, slot, special); }));
  };
  const auto sellGems = [&](const Pack& pack, int slot, bool special) {
    const auto [gems, dollars] = GorbTools::ShopGemSlotsAmmount.at(slot);
    bind(pack, LootType::Gems, slot, special);
    pack.amountTxt->SetText(fmt::format("{}", gems));
    pack.button.caption->SetText(fmt::format("${}\nUSD", dollars));
  };
  // Shares slot 0 with the first gem pack, so both show the same amount and price, and only the
  // flag tells them apart.
  sellGems(specialOffer, 0, true);
  for (int slot = 0; const Pack& pack : gemPacks) sellGems(pack, slot++, false);

  const auto [gold, gems] = GorbTools::ShopGoldSlotsAmmount.front();
  bind(goldPack, LootType::Gold, 0, false);
  goldPack.amountTxt->SetText(std::to_string(gold));
  goldPack.button.caption->SetText(
      fmt::format("{} {} {}", UiText("Shop", "ConfirmPanelExchangeBtn"), GorbTools::InlineSprite2_At36, gems));

  TopDescTxt->SetText(UiText("Shop", "Instruction01"));
  OffersAreaTitleTxt->SetText(UiText("Shop", "SubtitleSpecialOffer"));
  GemsAreaTitleTxt->SetText(UiText("Shop", "SubtitleGem"));
  GoldAreaTitleTxt->SetText(UiText("Shop", "SubtitleExchange"));
}

}  // namespace brinewick
