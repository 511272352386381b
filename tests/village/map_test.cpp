/*
 * Plays the map panel against a mocked village: unlocking worlds for gold, the special raid, and
 * closing. The map reports selections and its closing to the MapHost it was made with, and the
 * tests check those calls together with the gold and the nodes shown. Open has to come before any
 * tap.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "engine/text/text.h"
#include "foundation/gestures/swipe_manager.h"
#include "support/engine_test.h"
#include "village/map/map_panel_handler.h"

namespace brinewick {
namespace {

class MockHost : public MapHost {
 public:
  MOCK_METHOD(void, OnMapNodeSelected, (SKU), (override));
  MOCK_METHOD(void, OnMapClosed, (), (override));
  MOCK_METHOD(void, OnMapCoversVillage, (bool), (override));
};

class MapTest : public EngineTest {
 protected:
  ~MapTest() override {
    engine.reset();
    GameManager::DestroyInstance();
  }

  void Open() {
    map.GetNode().SetActive(true);
    RunFrames();
  }
  MapNodeHandler& NodeOf(SKU world) { return *map.GetMapNode(world); }
  void TapWorld(SKU world) { Tap(NodeOf(world).GetNode().WorldPosition().XY()); }
  int SpecialRaidsShown() {
    const auto shown = [](const MapNodeHandler* node) { return node->GetNode().IsActive() && node->mapRef->isSpecial; };
    return static_cast<int>(std::ranges::count_if(map.GetNode().GetAllInChildren<MapNodeHandler>(), shown));
  }

  GameManager& game = GameManager::Load();
  // NiceMock lets calls without an expectation pass in silence. Declared before the map, which is
  // handed a reference to it.
  testing::NiceMock<MockHost> village;
  MapPanelHandler& map = MakeMapPanel(Scene(), village);
};

TEST_F(MapTest, AWorldIsUnlockedInTurnForItsPriceAndOnlyThenSelected) {
  const int price = GameManager::mapReference.at(SKU::World_1).unlockPrice;
  // Holds until the expectation at the end, since gMock tries the newest matching one first.
  EXPECT_CALL(village, OnMapNodeSelected).Times(0);
  // One gold short, so the tap must leave the world locked.
  game.gameData.gold = price - 1;
  Open();
  EXPECT_FALSE(map.FOWTransform[0]->IsActive());
  EXPECT_EQ(NodeOf(SKU::World_1).secsToRaidTxt->GetText(), "$" + std::to_string(price));
  TapWorld(SKU::World_1);
  EXPECT_TRUE(NodeOf(SKU::World_1).locked);

  game.gameData.gold = 1'000'000;
  // Out of turn: World_2 is tapped before World_1 is unlocked. The gold then shows a single price
  // paid, and the third fog stays.
  TapWorld(SKU::World_2);
  TapWorld(SKU::World_1);
  RunSeconds(1);
  EXPECT_EQ(game.gameData.gold, 1'000'000 - price);
  EXPECT_FALSE(map.FOWTransform[1]->IsActive());
  EXPECT_TRUE(map.FOWTransform[2]->IsActive());

  EXPECT_CALL(village, OnMapNodeSelected(SKU::World_1));
  TapWorld(SKU::World_1);
}

TEST_F(MapTest, TheSpecialRaidStaysBetweenOpeningsAndGivesWayToTheTutorials) {
  Open();
  // A copy, to compare with the list after the second opening.
  const auto rolled = game.RolledSpecialMaps;
  map.BackBtnPressed();
  Open();
  EXPECT_EQ(game.RolledSpecialMaps, rolled);
  EXPECT_EQ(SpecialRaidsShown(), 1);

  map.BackBtnPressed();
  game.AddTutorialToSpecialMaps(LootType::Tutorial);
  Open();
  EXPECT_EQ(SpecialRaidsShown(), 1);
  EXPECT_CALL(village, OnMapNodeSelected(SKU::World_Special_Tutorial));
  Tap({1.775f, -8.7f});
}

TEST_F(MapTest, OnlyTheBackButtonGivesUpTheRaid) {
  EXPECT_CALL(village, OnMapClosed).Times(0);
  Open();
  EXPECT_TRUE(SwipeManager::blockedTouches);
  // Switching the node off frees the touches, but tells the village nothing.
  map.GetNode().SetActive(false);
  EXPECT_FALSE(SwipeManager::blockedTouches);

  Open();
  // Replaces the ban above and asks for exactly one call.
  EXPECT_CALL(village, OnMapClosed);
  map.BackBtnPressed();
  EXPECT_FALSE(map.GetNode().IsActive());
}

}  // namespace
}  // namespace brinewick
