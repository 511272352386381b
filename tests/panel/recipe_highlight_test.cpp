#include "panel/quiet_village.h"
#include "panel/screens/trapper_main_handler.h"
#include "panel/screens/trapper_manage_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

class RecipeHighlight : public EngineTest {
 protected:
  RecipeHighlight() {
    Scene().AddChild("Swipes").Add<SwipeManager>(village);
    village.popup = &MakePopup(Scene());
    game.gameData.gold = 100;
    for (const SKU food : {SKU::Trash_0, SKU::Trash_4}) game.AddToStackOrCreateFood(Food(Guid::New(), food, 20), true);
    panel.Init();
    RunFrames();
  }
  ~RecipeHighlight() override {
    engine.reset();
    GameManager::DestroyInstance();
  }

  /// Which of the first two slots look taken into the recipe.
  std::pair<bool, bool> Highlighted() const {
    const auto lit = [this](int slot) {
      return panel.bottomSlotsCurPage.at(slot)->ItemSlotBg->sprite == Art().SmallSlotSelectedBg;
    };
    return {lit(0), lit(1)};
  }

  GameManager& game = GameManager::Instance();
  QuietVillage village;
  GorbPanelHandler& panel = MakeGorbPanel(Scene(), village);
};

TEST_F(RecipeHighlight, TheSlotsOfTheRecipeManagerLightUpExactlyWhileSomeOfTheirStackIsTaken) {
  panel.SetAsGorbTrapper(false);
  panel.trapperMainHandler->ShowGorbRecipe(Catalogue::gorbReference.at(SKU::Gorb_0));
  panel.OnManageTrapBtnPressed();
  ASSERT_EQ(GorbPanelHandler::curMode, PanelMode::ManageTrapper);
  const FoodPtr second = panel.bottomSlotsCurPage.at(1)->foodRef;
  ASSERT_TRUE(second);
  EXPECT_EQ(Highlighted(), std::pair(true, false)) << "The first stack alone meets the recipe.";

  panel.ClearCurTabType();
  EXPECT_EQ(Highlighted(), std::pair(false, false));
  panel.SetNewRecipeStackVal(3, second);
  EXPECT_EQ(Highlighted(), std::pair(false, true));
  panel.AutofillCurTabType();
  EXPECT_EQ(Highlighted(), std::pair(true, false));
  EXPECT_EQ(panel.bottomSlotsCurPage.at(1)->foodRef, second) << "A slot drawn again keeps its stack.";
}

TEST_F(RecipeHighlight, LettingAStackGoEmptiesTheBarsAndKeepsTheLineOfEnergy) {
  panel.SetAsGorbTrapper(false);
  panel.trapperMainHandler->ShowGorbRecipe(Catalogue::gorbReference.at(SKU::Gorb_0));
  panel.OnManageTrapBtnPressed();
  const TrapperManageHandler& manager = *panel.trapperManageHandler;
  const std::string line = manager.CurEnergyTxt->GetText();
  ASSERT_TRUE(manager.CombinedEnergyBarFill.fill->IsEnabled()) << line;

  panel.OnBottomSlotSelected(0, true);
  panel.OnBottomSlotSelected(0, false);
  EXPECT_FALSE(manager.curFood);
  EXPECT_FALSE(manager.CombinedEnergyBarFill.fill->IsEnabled());
  EXPECT_FALSE(manager.CurEnergyBarFill.fill->IsEnabled());
  EXPECT_FALSE(panel.topAreaTabs[0].bar.fill->IsEnabled());
  EXPECT_EQ(manager.CurEnergyTxt->GetText(), line);
}

}  // namespace
}  // namespace brinewick
