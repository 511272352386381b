/*
 * Sets up the item panel alone, without a real village. QuietVillage answers most of the panel's
 * calls by doing nothing, and QuietPanelTest puts swipes, popup and panel into one scene; a test
 * then calls panel.Init and runs the frames itself.
 */
#pragma once

#include <stdexcept>

#include "core/game_manager.h"
#include "foundation/bridges/village_carousel.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/panel_template.h"
#include "support/engine_test.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

/// A village that only lends the panel its popup and its swipes.
struct QuietVillage : PanelHost, IVillageCarousel, IPagedPanel {
  GorbPopupHandler& Popup() override { return *popup; }
  SwipeManager& Swipes() override { return *swipeManager; }
  // A test that strays into a video fails here at once.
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

/// The item panel on a quiet village, before its first frame.
class QuietPanelTest : public EngineTest {
 protected:
  QuietPanelTest() {
    Scene().AddChild("Swipes").Add<SwipeManager>(village);
    // The members below are made before this body runs, so MakeGorbPanel must not ask for the
    // popup, which is null until here.
    village.popup = &MakePopup(Scene());
  }
  ~QuietPanelTest() override {
    // The scene was built on the village and the game, so it goes before both.
    engine.reset();
    GameManager::DestroyInstance();
  }

  GameManager& game = GameManager::Load();
  QuietVillage village;
  GorbPanelHandler& panel = MakeGorbPanel(Scene(), village);
};

}  // namespace brinewick
