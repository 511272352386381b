/*
 * Checks what the panel shows of a trapper's recipe: which food slots are lit, what the amount
 * badge says and where the energy bars stand. The fixture stocks two stacks of 20 before the panel
 * starts, and each test then opens the trap management for one Gorb. From there the tests drive
 * the panel through its handlers and read the outcome from sprites, texts and fill sizes.
 */
#include "panel/quiet_village.h"
#include "panel/screens/trapper_main_handler.h"
#include "panel/screens/trapper_manage_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

class RecipeHighlight : public QuietPanelTest {
 protected:
  RecipeHighlight() {
    game.gameData.gold = 100;
    for (const SKU food : {SKU::Trash_0, SKU::Trash_4}) game.AddToStackOrCreateFood(Food(Guid::New(), food, 20), true);
    panel.Init();
    RunFrames();
  }

  /// Which of the first two slots look taken into the recipe.
  std::pair<bool, bool> Highlighted() const {
    const auto lit = [this](int slot) {
      // Judged by the background sprite, since a slot can be lit while its `selected` flag is
      // false.
      return panel.bottomSlotsCurPage.at(slot)->ItemSlotBg->sprite == Art().SmallSlotSelectedBg;
    };
    return {lit(0), lit(1)};
  }
};

TEST_F(RecipeHighlight, AChangedAmountRewritesOnlyTheBadgeAndADeselectedSlotStaysLitWhileInTheRecipe) {
  panel.SetAsGorbTrapper(false);
  panel.trapperMainHandler->ShowGorbRecipe(Catalogue::gorbReference.at(SKU::Gorb_0));
  panel.OnManageTrapBtnPressed();
  ASSERT_EQ(GorbPanelHandler::curMode, PanelMode::ManageTrapper);
  const ItemSlotHandler& secondSlot = *panel.bottomSlotsCurPage.at(1);
  const FoodPtr second = secondSlot.foodRef;
  ASSERT_TRUE(second);
  EXPECT_EQ(Highlighted(), std::pair(true, false)) << "The first stack alone meets the recipe.";

  panel.ClearCurTabType();
  // Puts 3 of the second stack's 20 units into the recipe, hence the badge `3 / 20`.
  panel.SetNewRecipeStackVal(3, second);
  EXPECT_EQ(secondSlot.TopStackTxt->GetText(), "3 / 20");
  EXPECT_EQ(Highlighted(), std::pair(true, false)) << "Only the numbers change until the slot is drawn again.";
  EXPECT_EQ(secondSlot.foodRef, second);

  // Selecting and deselecting makes the slot draw itself again, which the change of amount did
  // not.
  panel.OnBottomSlotSelected(1, true);
  panel.OnBottomSlotSelected(1, false);
  EXPECT_FALSE(secondSlot.selected);
  EXPECT_TRUE(Highlighted().second) << "Three of its units are still in the recipe.";
}

TEST_F(RecipeHighlight, LettingAStackGoLeavesTheBarsAtTheirStartAndKeepsTheLineOfEnergy) {
  panel.SetAsGorbTrapper(false);
  panel.trapperMainHandler->ShowGorbRecipe(Catalogue::gorbReference.at(SKU::Gorb_0));
  panel.OnManageTrapBtnPressed();
  const TrapperManageHandler& manager = *panel.trapperManageHandler;
  const std::string line = manager.CurEnergyTxt->GetText();
  // The bar must stand past 0.6 first, or finding it at 0.6 below would prove nothing.
  ASSERT_GT(manager.CombinedEnergyBarFill.fill->size.x, 0.6f) << line;

  panel.OnBottomSlotSelected(0, true);
  panel.OnBottomSlotSelected(0, false);
  EXPECT_FALSE(manager.curFood);
  for (const ProgressBar& bar : {manager.CombinedEnergyBarFill, manager.CurEnergyBarFill}) {
    EXPECT_TRUE(bar.fill->IsEnabled());
    EXPECT_EQ(bar.fill->size, Vec2(0.6f, 1));
  }
  EXPECT_EQ(panel.topAreaTabs[0].bar.fill->size, Vec2(0.5f, 0.55f));
  EXPECT_EQ(manager.CurEnergyTxt->GetText(), line);
}

}  // namespace
}  // namespace brinewick
