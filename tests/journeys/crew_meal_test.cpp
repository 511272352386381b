/*
 * Feeds a drained crew member with gems on the way to a raid, with the larder empty, and checks
 * that the meal fills it or, with too few gems, changes nothing.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

/// A hungry crew member, and no food in store: the only meal is bought with gems.
class CrewMeal : public Journey {
 protected:
  void OfferGemMeal(int gems) {
    Prepare([gems](GameManager& game) {
      game.gameData.gems = gems;
      game.gameData.foodInventory.clear();
      for (const auto& [id, gorb] : game.gameData.gorbInventory) gorb->ResetEnergypts();
    });
    Start();
    Press("BoatSlot0/RaidBtn");
    Press("World_0/SelectBtn");
    Press("Grid/Slot0/SlotBtn");
    Press("FeedBtn");
    ASSERT_EQ(Popup(), "NoFoodToFeed");
    Press("FILL UP 5");
    EXPECT_EQ(Popup(), "None");
    EXPECT_EQ(Panel(), "SelectCrew");
  }
  int Energy() { return State().at("gorbInventory").at(0).at("curEnergyPoints"); }
};

TEST_F(CrewMeal, GemsFillTheBellyAndTheCrewIsShownAgain) {
  OfferGemMeal(6);
  // The meal costs 5 gems, so 6 leave 1, while the 4 of the next test buy nothing. The 80 points
  // are a full belly, shown as 100%.
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(Energy(), 80);
  EXPECT_TRUE(Shows("100%"));
}

TEST_F(CrewMeal, TooFewGemsBuyNothing) {
  OfferGemMeal(4);
  EXPECT_EQ(Gems(), 4);
  EXPECT_EQ(Energy(), 0);
}

}  // namespace
}  // namespace brinewick
