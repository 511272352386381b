/*
 * Buys the last offer in the market when there is no room for it, and checks what comes of the
 * popup that sells more room. `TryToBuy` saves a crowded game, then presses through to the
 * confirmation; its template argument decides whether a Gorb or a food is on offer. The tests
 * press on from there, and most read the state after `Restart`, which shows what was really saved.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

/// The house and the storeroom are full, and the market has one offer.
class CrowdedMarket : public Journey {
 protected:
  template <class Item>
  void TryToBuy(int gems, int bedsShort = 0) {
    Prepare([=](GameManager& game) {
      GameData& data = game.gameData;
      data.gold = 5000;
      data.gems = gems;
      while (!game.IsGorbStorageFull()) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
      // These go beyond a full house, so that with `bedsShort` at 1 a single bought bed still
      // leaves no room.
      for (int extra = 0; extra < bedsShort; ++extra) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
      data.foodInventory.clear();
      for (int stack = 0; stack < data.foodInventorySize; ++stack) {
        // A full stack of another food for each slot, so that the offered food finds neither a
        // free slot nor room on a stack.
        game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0 + stack, GorbTools::maxStackVal), true);
      }
      game.RerollPromos();
      // A copy, so that `kept` and the loop below do not depend on the list that is being emptied.
      const std::vector<PromoPtr> offers = game.MarketPromoList;
      const auto kept = std::ranges::find_if(
          offers, [](const PromoPtr& offer) { return std::dynamic_pointer_cast<Item>(offer->itemRef) != nullptr; });
      // Guards the use of `*kept`: without an offer of this type the lambda returns here.
      ASSERT_NE(kept, offers.end());
      for (const PromoPtr& offer : offers) {
        if (offer != *kept) game.ConsumePromoItem(*offer, ItemType::None);
      }
    });
    Start();
    GoTo("Market");
    Press("MARKET");
    Press("Grid/Slot0/SlotBtn");
    Press("PanelButton");
    Press("ConfirmBtn");
  }
};

TEST_F(CrowdedMarket, ABoughtBedTakesTheOfferedGorb) {
  TryToBuy<Gorb>(500);
  ASSERT_EQ(Popup(), "NoGorbSpace");
  Press("BuySlotBtn");
  Restart();
  EXPECT_EQ(State().at("gorbInventory").size(), 11U);
  EXPECT_TRUE(State().at("MarketPromoList").empty());
}

TEST_F(CrowdedMarket, WhenOneBedIsNotEnoughTheMarketStaysAndNothingIsSpent) {
  TryToBuy<Gorb>(500, 1);
  Press("BuySlotBtn");
  EXPECT_EQ(Panel(), "MarketPromos");
  EXPECT_EQ(Popup(), "None");
  EXPECT_EQ(Gems(), 500);
}

TEST_F(CrowdedMarket, BoughtShelvesTakeTheOfferedFood) {
  TryToBuy<Food>(5);
  ASSERT_EQ(Popup(), "NoFoodSpace");
  Press("BuySlotBtn");
  Restart();
  // The shelves cost exactly the 5 gems, so the 4 of the next test are one too few.
  EXPECT_EQ(Gems(), 0);
  EXPECT_LT(Gold(), 5000);
  EXPECT_TRUE(State().at("MarketPromoList").empty());
}

TEST_F(CrowdedMarket, WithoutGemsForShelvesTheShopOpensAndNothingIsSpent) {
  TryToBuy<Food>(4);
  Press("BuySlotBtn");
  EXPECT_EQ(Panel(), "IAPShop");
  Restart();
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(State().at("MarketPromoList").size(), 1U);
}

}  // namespace
}  // namespace brinewick
