/*
 * Checks the developer shortcuts of the village, in a scene built anew for a debug or a non-debug
 * host. Load sets the build flag before it loads the scene and hands back the DebugFunctions found
 * there, or null. The tests then tap near the top of the screen and pick a shortcut by its node
 * name.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "panel/gorb_panel_handler.h"
#include "support/engine_test.h"
#include "village/boat_slot_handler.h"
#include "village/developer/debug_functions.h"
#include "village/menu_manager.h"
#include "village/village_template.h"

namespace brinewick {
namespace {

class DeveloperPanelTest : public EngineTest {
 protected:
  DeveloperPanelTest() {
    Host::Get().withoutSavesOrIntro = true;
    GameManager::Load();
    // Only registers the builder; the scene is built when Load asks for it by name.
    engine->AddScene("village", [](Node& root) { BuildVillageScene(root, nullptr); });
  }
  ~DeveloperPanelTest() override {
    // The scene goes before the game that its nodes use.
    engine.reset();
    GameManager::DestroyInstance();
  }

  DebugFunctions* Load(bool debugBuild) {
    Host::Get().isDebugBuild = debugBuild;
    engine->LoadScene("village");
    RunFrames(2);
    return Scene().GetInChildren<DebugFunctions>();
  }
};

TEST_F(DeveloperPanelTest, ExistsInDebugBuildsOnlyAndOpensTheOptions) {
  EXPECT_EQ(Load(false), nullptr);
  DebugFunctions* debug = Load(true);
  ASSERT_NE(debug, nullptr);
  Tap({0, 18.6f});
  EXPECT_EQ(debug->WaitBtnUpTxt->GetText(), "Wait Touch up false");
  for (const auto& shortcut : debug->buttonsGroup->Children()) {
    if (shortcut->Name() == "Options sheet") Tap(shortcut->WorldPosition().XY());
  }
  EXPECT_EQ(GorbPanelHandler::curMode, PanelMode::OptionsMenu);
}

TEST_F(DeveloperPanelTest, TheContestIsTwoSecondsAway) {
  // An empty scene is enough to see where the shortcut leads.
  engine->AddScene("contest", [](Node&) {});
  DebugFunctions* debug = Load(true);
  Tap({0, 18.6f});
  for (const auto& shortcut : debug->buttonsGroup->Children()) {
    if (shortcut->Name() == "Contest") Tap(shortcut->WorldPosition().XY());
  }
  RunSeconds(1.9f);
  EXPECT_EQ(engine->ScenePath(), "village");
  // 1.9 + 0.2 = 2.1 seconds, just past the two-second delay.
  RunSeconds(0.2f);
  EXPECT_EQ(engine->ScenePath(), "contest");
}

TEST_F(DeveloperPanelTest, AResetLeavesTheDocksShowingTheNewGame) {
  Load(true)->ResetGorbData();
  RunFrames(2);
  const BoatPtr shown = MenuManager::Current()->BoatSlots.at(0)->curBoat;
  // Compares pointers: a dock still holding the old game's boat would fail.
  EXPECT_EQ(shown, GameManager::Instance().gameData.boatInventory.Get(shown->UniqueID));
}

}  // namespace
}  // namespace brinewick
