/*
 * Buys in the market by pressing its buttons, then restarts the game and reads the state again, so
 * that the purchase is judged by what was saved. OpenMarket sets the purse before the game starts,
 * and BuyOffer walks through a whole purchase and hands back the item for the test to look for in
 * its inventory. The remaining tests cover trying on, the countdown and the way through the shop.
 */
#include "core/gorb_tools.h"
#include "journeys/journey.h"

namespace brinewick {
namespace {

class MarketJourney : public Journey {
 protected:
  static constexpr int kPurse = 5000;

  // Gold and gems get the same amount, so an offer can be paid for in either currency.
  void OpenMarket(int purse = kPurse) {
    Prepare([purse](GameManager& game) { game.gameData.gold = game.gameData.gems = purse; });
    Start();
    GoTo("Market");
    Press("MARKET");
  }

  /// Buys the first offer whose item has that field, and checks that it is paid for and gone after a restart.
  Json BuyOffer(const std::string& field, const std::string& popup) {
    OpenMarket();
    // Read before the purchase, as the position in this list names the slot to press and the list
    // is compared again afterwards.
    const Json offers = State().at("MarketPromoList");
    // If no offer has the field, at() throws past the end of the list and fails the test, so the
    // search cannot run on for ever.
    std::size_t slot = 0;
    while (!offers.at(slot).at("itemRef").contains(field)) ++slot;
    const Json offer = offers[slot];
    Press("Grid/Slot" + std::to_string(slot) + "/SlotBtn");
    Press("PanelButton");
    EXPECT_EQ(Popup(), popup);
    Press("ConfirmBtn");
    EXPECT_TRUE(Shows("Take your pick"));

    Restart();
    const int price = GorbTools::PromoPrice(offer.at("price"));
    EXPECT_GT(price, 0);
    // Only the currency of the offer may fall: a price of 80 in gems leaves 4920 gems and all 5000
    // gold.
    EXPECT_EQ(Gems(), kPurse - (offer.at("paidWithGems") ? price : 0));
    EXPECT_EQ(Gold(), kPurse - (offer.at("paidWithGems") ? 0 : price));
    // Comparing the whole list shows that the bought offer is gone and that the others kept their
    // content and order.
    Json left = offers;
    left.erase(slot);
    EXPECT_EQ(State().at("MarketPromoList"), left);
    return offer.at("itemRef");
  }
};

TEST_F(MarketJourney, AnOfferedGorbMovesIn) {
  const Json offered = BuyOffer("gorbVariant", "BuyGorb");
  // The newcomer is looked for in second place, so the village must already hold one Gorb.
  const Json gorb = State().at("gorbInventory").at(1);
  EXPECT_EQ(gorb.at("SKUcode"), offered.at("SKUcode"));
  EXPECT_EQ(gorb.at("gorbVariant"), offered.at("gorbVariant"));
}

TEST_F(MarketJourney, AnOfferedStackIsShelved) {
  const Json offered = BuyOffer("stack", "BuyFood");
  const Json food = State().at("foodInventory").at(0);
  EXPECT_EQ(food.at("SKUcode"), offered.at("SKUcode"));
  EXPECT_EQ(food.at("stack"), offered.at("stack"));
}

TEST_F(MarketJourney, AnOfferedCosmeticIsOwned) {
  const Json offered = BuyOffer("cosmeticType", "BuyCosmetic");
  // The list must hold the bought item and nothing else, so this relies on a village that starts
  // without cosmetics.
  EXPECT_EQ(State().at("cosmeticInventory"), Json::array({offered}));
}

TEST_F(MarketJourney, AnOfferedOutfitIsShownOnAModelNamedInTheTitle) {
  OpenMarket();
  const Json offers = State().at("MarketPromoList");
  // Offers of other kinds have no cosmeticType; value() lets the search pass over them where at()
  // would throw.
  std::size_t slot = 0;
  while (!offers.at(slot).at("itemRef").value("cosmeticType", "").starts_with("Gorb_")) ++slot;
  Press("Grid/Slot" + std::to_string(slot) + "/SlotBtn");
  EXPECT_TRUE(Shows("Stripel")) << "The first race models every outfit on offer.";
  EXPECT_FALSE(Shows("Dress to plunder"));
}

TEST_F(MarketJourney, WhatWasTriedOnInOneViewIsNotChargedInTheNext) {
  OpenMarket();
  Press("OUTFITS");
  Press("Grid/Slot0/SlotBtn");
  // The outfit is still tried on, but not paid for, when the view changes.
  Press("BOATS");
  Press("Grid/Slot0/SlotBtn");
  Press("PanelButton");
  Press("ConfirmBtn");

  Restart();
  const Json owned = State().at("cosmeticInventory");
  // Must stop the test on an empty list, as the const operator[] below does not check its index.
  ASSERT_EQ(owned.size(), 1);
  EXPECT_EQ(owned[0].at("SKUcode"), "Cosmetic_Boat_0");
  EXPECT_EQ(Gold(), kPurse - 80);
  EXPECT_EQ(Gems(), kPurse);
}

TEST_F(MarketJourney, TheCountdownKeepsTimeInTheBackgroundAndNewOffersComeAtTheNextVisit) {
  OpenMarket();
  const Json offers = State().at("MarketPromoList");
  EXPECT_TRUE(Shows("11:59:"));
  Away(2 * kHour);
  Wait(1);
  EXPECT_TRUE(Shows("9:59:"));
  // 2 + 10 hours use up the whole countdown of just under 12. The offers must stay while the panel
  // is open and change only when it is opened again.
  Away(10 * kHour);
  Wait(1);
  EXPECT_TRUE(Shows("00:00"));
  EXPECT_EQ(State().at("MarketPromoList"), offers);

  Press("PanelBack");
  Press("MARKET");
  EXPECT_NE(State().at("MarketPromoList"), offers);
}

TEST_F(MarketJourney, AnEmptyPurseLeadsThroughTheShopAndBack) {
  OpenMarket(0);
  Press("Grid/Slot0/SlotBtn");
  // With nothing in the purse the button leads straight to the shop, where BuyOffer gets a popup
  // to confirm.
  Press("PanelButton");
  ASSERT_EQ(Panel(), "IAPShop");
  for (const char* pack : {"SpecialOfferBtn", "GemSlot01Btn", "GemSlot02Btn", "GemSlot03Btn", "GemGold01Btn"}) {
    Press(pack);
    Press("ConfirmBtn");
  }
  Press("PanelBack");
  EXPECT_EQ(Panel(), "MarketPromos");

  Restart();
  // The purse began at 0, so the five packs account for everything: 160 gems gained, 10 spent, 150
  // left.
  EXPECT_EQ(Gems(), 10 + 10 + 40 + 100 - 10);
  EXPECT_EQ(Gold(), 200);
}

}  // namespace
}  // namespace brinewick
