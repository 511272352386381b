/*
 * Sells one stack of food in two parts through the larder's panel, to see that the stack stays
 * chosen after a partial sale and that nothing stays chosen once its last unit is gone.
 */
#include "journeys/stores_journey.h"

namespace brinewick {
namespace {

class Selling : public StoresJourney {
 protected:
  void Sell(int units) {
    Press("SellBtn");
    ASSERT_EQ(Popup(), "SellFood");
    PressTimes("AddBtn", units);
    Press("ConfirmBtn");
    ASSERT_EQ(Popup(), "None");
  }
};

TEST_F(Selling, WhatIsLeftOfAStackStaysChosenAndTheLastUnitClearsTheLarder) {
  Prepare([](GameManager& game) {
    SetPurse(game, 0, 0);
    Stock(game, SKU::Trash_5, 10);
  });
  Start();
  GoTo("Storage");
  Press("food_store");
  PickSlot(0);

  Sell(3);
  EXPECT_EQ(Panel(), "FoodStorage");
  EXPECT_TRUE(Shows("In store: 7"));
  EXPECT_TRUE(CanPress("SellBtn")) << "The rest of the stack is still the one chosen.";
  Sell(7);
  EXPECT_EQ(Panel(), "FoodStorage");
  EXPECT_FALSE(Shows("In store:"));
  EXPECT_FALSE(CanPress("SellBtn"));

  Restart();
  EXPECT_TRUE(Pantry().empty());
  // Both sales add up at 2 gold a unit: 3 units give 6 and 7 give 14.
  EXPECT_EQ(Gold(), 20);
}

}  // namespace
}  // namespace brinewick
