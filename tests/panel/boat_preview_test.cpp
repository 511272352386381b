/*
 * Checks how the shipyard draws the boat it edits: the hull's sections follow the number of seats,
 * and the bow keeps clear of the cosmetic slots. Each step changes the seats, enters the edit mode
 * again on the same panel and measures the hull in the world.
 */
#include <algorithm>

#include "graphics/boat_sprite_handler.h"
#include "panel/quiet_village.h"
#include "panel/screens/edit_cosmetic_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

class BoatPreviewTest : public QuietPanelTest {
 protected:
  void SetUp() override {
    panel.Init();
    RunFrames();
  }

  void EditBoatWith(int seats) {
    const BoatPtr& boat = game.gameData.boatInventory.begin()->second;
    boat->seats = seats;
    panel.SetAsEditBoatMode(boat->UniqueID);
    RunFrames(1);
  }

  const BoatSpriteHandler& View() const { return *panel.boatSpriteHandler; }
  int SectionsShown() const {
    int shown = 0;
    // The sections are siblings of BoatMid under one parent. A section can exist and yet be
    // hidden, so only active ones count.
    for (const auto& node : View().BoatMid->GetNode().Parent()->Children()) {
      shown += node->Name() == "Mid" && node->IsActiveInHierarchy() ? 1 : 0;
    }
    return shown;
  }
  float SternToBow() const {
    return View().BoatFront->GetNode().Position().x - View().BoatTail->GetNode().Position().x;
  }
  Rect Hull() const { return {View().BoatTail->WorldBounds().min, View().BoatFront->WorldBounds().max}; }
  /// The left edge of the hull's and the sail's slots beside the boat.
  float SlotsStart() const {
    // 100 stands for no slot shown. The test first asserts a smaller value, or the bow would be
    // clear of nothing.
    float start = 100;
    for (const ItemSlotHandler* slot : panel.editCosmeticHandler->cosmeticSlots) {
      if (slot->GetNode().IsActiveInHierarchy()) start = std::min(start, slot->ItemSlotBg->WorldBounds().min.x);
    }
    return start;
  }
};

TEST_F(BoatPreviewTest, TheShipyardShowsTheHullOfTheBoatItEdits) {
  EditBoatWith(3);
  EXPECT_EQ(SectionsShown(), 2);
  const float longHull = SternToBow();
  const Rect longPlace = Hull();
  ASSERT_LT(SlotsStart(), 100) << "The slots show.";
  EXPECT_LT(longPlace.max.x, SlotsStart()) << "The bow keeps clear of the cosmetic slots beside it.";

  // The view is reused for a shorter boat.
  EditBoatWith(1);
  EXPECT_EQ(SectionsShown(), 1);
  // Three seats take 2 sections and one seat takes 1, so the hulls differ by a single kMidLen.
  EXPECT_NEAR(longHull - SternToBow(), BoatSpriteHandler::kMidLen, 0.01f);
  EXPECT_LT(Hull().max.x, SlotsStart());
  EXPECT_NEAR(Hull().Centre().x, longPlace.Centre().x, 0.3f) << "Both stand about one middle.";
}

}  // namespace
}  // namespace brinewick
