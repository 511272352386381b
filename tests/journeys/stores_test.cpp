/*
 * Sells food and Gorbs and feeds a Gorb by pressing the storage panels' own buttons. Each test
 * prepares a village, enters one of the two storage doors through Open, acts, and then restarts
 * before it checks food, gold, gems or energy, so that what it checks has outlived the running
 * game.
 */
#include "journeys/stores_journey.h"

namespace brinewick {
namespace {

class Stores : public StoresJourney {
 protected:
  void Open(const std::string& door) {
    Start();
    GoTo("Storage");
    Press(door);
  }
  int Energy() { return State().at("gorbInventory").at(0).at("curEnergyPoints"); }
};

TEST_F(Stores, FoodIsSoldByTheUnit) {
  Prepare([](GameManager& game) {
    SetPurse(game, 0, 0);
    Stock(game, SKU::Trash_5, 12);
  });
  Open("food_store");
  EXPECT_FALSE(CanPress("SellBtn"));
  PickSlot(0);
  EXPECT_TRUE(Shows("In store: 12"));
  // 12 units at 2 gold each. The sale of 3 below must therefore bring 6 gold and leave 9 units.
  EXPECT_EQ(TextAt("RecipeSlot3/Txt"), "24") << "What the whole stack is worth.";
  Press("SellBtn");
  PressTimes("AddBtn", 3);
  Press("ConfirmBtn");

  Restart();
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_5", 9}}));
  EXPECT_EQ(Gold(), 6);
}

TEST_F(Stores, EveryGorbButTheLastCanBeSold) {
  Prepare([](GameManager& game) {
    SetPurse(game, 0, 0);
    game.TryCreateNewGorbRef(SKU::Gorb_2, false, GorbState::OnStorage);
  });
  Open("gorb_house");
  PickSlot(0);
  Press("SellBtn");
  Press("ConfirmBtn");
  // The first sale has emptied slot 0, so the same slot now holds the Gorb_2 that was added.
  PickSlot(0);
  Press("SellBtn");
  EXPECT_EQ(Popup(), "SellingLastGorb");
  Press("ConfirmBtn");

  Restart();
  ASSERT_EQ(GorbCount(), 1);
  EXPECT_EQ(State().at("gorbInventory").at(0).at("SKUcode"), "Gorb_2");
  EXPECT_EQ(Gold(), 28);
}

TEST_F(Stores, AMealStopsAtTheUnitThatFillsTheBelly) {
  Prepare([](GameManager& game) {
    game.gameData.gorbInventory.begin()->second->curEnergyPoints = 50;
    Stock(game, SKU::Trash_0, 2);
    Stock(game, SKU::Trash_14, 10);
  });
  Open("gorb_house");
  PickSlot(0);
  Press("AreaTab3");
  PickSlot(0);
  PressTimes("AddBtn", 3);
  PickSlot(1);
  // Only two of the four presses count: 50 + 2 x 4 from Trash_0 is 58, and Trash_14 gives 14 a
  // unit, so one unit makes 72 and the second 86. The surplus over 80 is lost.
  PressTimes("AddBtn", 4);
  EXPECT_TRUE(Shows("86 / 80"));
  Press("PanelButton");
  ASSERT_EQ(Popup(), "GorbFullBelly");
  Press("ConfirmBtn");
  EXPECT_EQ(Panel(), "GorbStorage");

  Restart();
  EXPECT_EQ(Energy(), 80);
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_14", 8}}));
}

TEST_F(Stores, GemsFillABellyAndSpareTheFoodThatWasPicked) {
  Prepare([](GameManager& game) {
    SetPurse(game, 0, 5);
    game.gameData.gorbInventory.begin()->second->curEnergyPoints = 43;
    Stock(game, SKU::Trash_0, 2);
  });
  Open("gorb_house");
  PickSlot(0);
  Press("AreaTab3");
  PickSlot(0);
  Press("AddBtn");
  PickSlot(0);
  Press("GemFillBtn");
  EXPECT_EQ(Popup(), "GorbFullBelly");

  Restart();
  EXPECT_EQ(Energy(), 80);
  // The missing 37 energy cost 2 of the 5 gems.
  EXPECT_EQ(Gems(), 3);
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", 2}}));
}

}  // namespace
}  // namespace brinewick
