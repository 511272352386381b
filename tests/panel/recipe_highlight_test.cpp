#include "core/game_manager.h"
#include "foundation/bridges/village_carousel.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/panel_template.h"
#include "panel/screens/trapper_main_handler.h"
#include "support/engine_test.h"
#include "views/gorb_popup_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// A village that only lends the panel its popup and its swipes.
struct QuietVillage : PanelHost, IVillageCarousel, IPagedPanel {
  GorbPopupHandler& Popup() override { return *popup; }
  SwipeManager& Swipes() override { return *swipeManager; }
  VideoAdLoaderAndPlayer& VideoAdPlayer() override { throw std::logic_error("no video here"); }
  void OnGorbPanelSet(bool) override {}
  void BackFromCrewSelect() override {}
  void SendNewRaid() override {}
  void StartNewGorbTrap(SKU, const RecipeSelection&) override {}
  void UpdateTrapSlot(Guid) override {}
  void UpdateBoatSlotMode(Guid) override {}
  void UpdateBoatSprite(Guid) override {}
  void CheckTempNotifDismiss() override {}
  void OnuserRequestedRecurrentAd(ConfiguredAdId, Guid) override {}
  void CheckTutorialStep() override {}
  void CheckTransCam() override {}
  void CycleMainMenu(bool, bool) override {}
  void SetMenuModeImmediate(VillageMode) override {}
  IPagedPanel& PagedPanel() override { return *this; }
  void ChangeBottomPage(bool) override {}
  GorbPopupHandler* popup = nullptr;
};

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

}  // namespace
}  // namespace brinewick
