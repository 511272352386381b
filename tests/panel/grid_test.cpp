/*
 * Checks the item panel's grid: which slots look chosen or away, how many pages a storage has,
 * what an empty tab shows, and where the empty spaces and the enlarging button stand. Tests set
 * the game data directly and then call a SetAs method, which brings the panel up to date with it.
 * A page holds 15 slots in three rows of 5, and the expected numbers follow from that.
 */
#include <optional>
#include <ostream>
#include <string>

#include "panel/quiet_village.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"
#include "views/palette.h"

namespace brinewick {
namespace {

class GridTest : public QuietPanelTest {
 protected:
  void OpenPanel() {
    panel.Init();
    RunFrames();
  }

  /// Owns `count` Gorbs at home, the first of the village's among them.
  std::vector<GorbPtr> OwnGorbs(int count) {
    GameData& data = game.gameData;
    // Room is made first, because the loop below ends only when the count is reached and would run
    // on if a Gorb were refused for lack of space.
    data.gorbInventorySize = count;
    while (data.gorbInventory.Count() < count) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
    std::vector<GorbPtr> gorbs;
    for (const auto& [id, gorb] : data.gorbInventory) gorbs.push_back(gorb);
    return gorbs;
  }

  const BoatPtr& FirstBoat() const { return game.gameData.boatInventory.begin()->second; }

  static bool LooksAway(const ItemSlotHandler& slot) { return slot.ItemSlot->color == palette::kSlate; }

  /// What a page of a storage shows: its marked empty spaces, and the row of the button that enlarges the storage.
  struct StoragePage {
    int marks;
    std::optional<float> buttonY;
    bool operator==(const StoragePage&) const = default;
    friend void PrintTo(const StoragePage& page, std::ostream* out) {
      *out << page.marks << " marks, button " << (page.buttonY ? std::to_string(*page.buttonY) : "hidden");
    }
  };
  StoragePage ShownPage() const {
    int marks = 0;
    for (const ItemSlotHandler* slot : panel.bottomSlotsCurPage) marks += slot->ItemSlotBg->sprite == Art().SlotRhombus;
    const Node& button = *panel.BuyStorageSpaceBtn;
    return {marks, button.IsActive() ? std::optional(button.Position().y) : std::nullopt};
  }
  std::vector<StoragePage> EveryPage() {
    // Reading starts at the page now shown, so the panel must stand on its first one. Half a
    // second lets each turn finish before the slots are read.
    std::vector<StoragePage> pages{ShownPage()};
    for (int page = 1; page <= panel.curMaxPageIndex; ++page) {
      panel.ChangeBottomPage(true);
      RunSeconds(0.5f);
      pages.push_back(ShownPage());
    }
    return pages;
  }
};

TEST_F(GridTest, TheCrewAboardIsChosenOnThePageShownAndAwayOnThePagesBesideIt) {
  const std::vector<GorbPtr> gorbs = OwnGorbs(18);
  const GorbPtr& first = gorbs.front();
  const GorbPtr& last = gorbs.back();
  for (const GorbPtr& gorb : {first, last}) {
    gorb->curGorbState = GorbState::OnBoat;
    FirstBoat()->gorbsAboard.push_back(gorb->UniqueID);
  }
  FirstBoat()->seats = 3;
  OpenPanel();
  panel.SetAsRaidSelectMode(FirstBoat()->UniqueID);
  ASSERT_EQ(panel.curMaxPageIndex, 1);

  const ItemSlotHandler& shown = *panel.bottomSlotsCurPage.at(0);
  EXPECT_TRUE(shown.selected);
  EXPECT_FALSE(LooksAway(shown));
  // The last Gorb is the first of the second page, which lies beside the one shown, to both sides.
  for (const auto* beside : {&panel.bottomSlotsNextPage, &panel.bottomSlotsPrevPage}) {
    // The last of 18 has index 17, which is slot 17 - 15 = 2 of the second page. With two pages in
    // all, that page is both the next and the previous one.
    const ItemSlotHandler& slot = *beside->at(2);
    EXPECT_FALSE(slot.selected);
    EXPECT_TRUE(LooksAway(slot));
  }

  panel.ChangeBottomPage(true);
  RunSeconds(0.5f);
  ASSERT_EQ(panel.curBottomPageIndex, 1);
  EXPECT_TRUE(panel.bottomSlotsCurPage.at(2)->selected);
  EXPECT_FALSE(LooksAway(*panel.bottomSlotsCurPage.at(2)));
  EXPECT_FALSE(panel.bottomSlotsNextPage.at(0)->selected) << "The first Gorb, aboard, is beside now.";
  EXPECT_TRUE(LooksAway(*panel.bottomSlotsNextPage.at(0)));
}

TEST_F(GridTest, PagesCountEveryGorbOfTheCrewAndTheLarderPlacesOfTheFamilyFed) {
  const std::vector<GorbPtr> gorbs = OwnGorbs(16);
  // The 14 left at home would fit on one page of 15; counting the two away makes 16 and a second
  // page.
  gorbs[1]->curGorbState = gorbs[2]->curGorbState = GorbState::Raiding;
  GameData& data = game.gameData;
  data.foodInventorySize = 40;
  for (const SKU food : {SKU::Trash_0, SKU::Trash_4, SKU::Trash_5, SKU::Green_0, SKU::Green_2}) {
    game.AddToStackOrCreateFood(Food(Guid::New(), food, 10), true);
  }
  OpenPanel();

  panel.SetAsRaidSelectMode(FirstBoat()->UniqueID);
  EXPECT_EQ(panel.curMaxPageIndex, 1) << "14 Gorbs are at home, and all 16 are counted.";

  panel.SetAsFeedGorbMode(gorbs.front(), false, false);
  ASSERT_EQ(GorbPanelHandler::curMode, PanelMode::FeedGorbTab);
  // 40 places, 5 taken, of which 3 by the family shown: 38 items make three pages.
  EXPECT_EQ(panel.curMaxPageIndex, 2);
}

TEST_F(GridTest, AnEmptyCosmeticsTabShowsItsKindInPlaceOfTheSlots) {
  OpenPanel();
  game.gameData.cosmeticInventory.Get(CosmeticType::Boat_Sail).clear();
  panel.SetAsEditBoatMode(FirstBoat()->UniqueID);
  panel.OnBottomTabPressed(2);
  ASSERT_EQ(panel.curCosmeticTab, CosmeticType::Boat_Sail);
  EXPECT_TRUE(panel.emptyGridPicture->IsActive());
  EXPECT_EQ(panel.emptyGridIcon->sprite, Art().BoatSailTabOff);
  EXPECT_EQ(panel.bottomAreaTitle->GetText(), UiText("Generic", "InstructionEquip"));

  // The same panel now turns to the house, whose own advice must replace the one left by the
  // boat's tab.
  panel.SetAsGorbStorage(false);
  panel.OnBottomSlotSelected(0, true);
  panel.OnTopAreaTabPressed(2);
  ASSERT_EQ(GorbPanelHandler::curMode, PanelMode::EditGorbTab);
  EXPECT_EQ(panel.bottomAreaTitle->GetText(), UiText("Generic", "InstructionView")) << "The house's advice stays.";

  game.AddCosmeticToInventory(CosmeticType::Boat_Sail, SKU::Cosmetic_Sail_1);
  panel.SetAsEditBoatMode(FirstBoat()->UniqueID);
  panel.OnBottomTabPressed(2);
  EXPECT_FALSE(panel.emptyGridPicture->IsActive());
}

TEST_F(GridTest, TheLarderMarksItsSpacesByItsSizeOverWholePagesAndTheHouseByItsBeds) {
  // StoragePage compares heights exactly, so the button must stand at just these values.
  constexpr float kRow1 = 2.25f, kRow2 = -1.91f, kRow3 = -6.08f;
  using Pages = std::vector<StoragePage>;
  struct Case {
    const char* what;
    int spaces;
    std::vector<SKU> stacks;
    Pages expected;
  };
  // The button takes the first row with no space in it: 10 places fill two rows, so it stands in
  // the third, while 15 fill the page and send it to the first row of the next. The marks are the
  // places less the stacks shown, 10 - 2 = 8; with the Meat stacks not shown it is 10 - 1 = 9.
  const Case larders[] = {
      {"10 places, 2 stacks of the family shown", 10, {SKU::Trash_0, SKU::Trash_1}, {{8, kRow3}}},
      {"15 places, 3 stacks", 15, {SKU::Trash_0, SKU::Trash_1, SKU::Trash_2}, {{12, {}}, {0, kRow1}}},
      {"the stacks of another family take no marks",
       10,
       {SKU::Trash_0, SKU::Meat_0, SKU::Meat_1, SKU::Meat_2},
       {{9, kRow3}}},
      {"5 places, 1 stack", 5, {SKU::Trash_0}, {{4, kRow2}}},
  };
  OpenPanel();
  for (const Case& larder : larders) {
    GameData& data = game.gameData;
    data.foodInventory.clear();
    data.foodInventorySize = larder.spaces;
    for (const SKU food : larder.stacks) game.AddToStackOrCreateFood(Food(Guid::New(), food, 10), true);
    panel.SetAsFoodStorage(true, false);
    EXPECT_EQ(EveryPage(), larder.expected) << larder.what;
  }

  const std::vector<GorbPtr> gorbs = OwnGorbs(5);
  // OwnGorbs leaves the house full at 5 beds, so the larger size is set after it.
  game.gameData.gorbInventorySize = 10;
  gorbs[3]->curGorbState = gorbs[4]->curGorbState = GorbState::Raiding;
  panel.SetAsGorbStorage(false);
  EXPECT_EQ(EveryPage(), (Pages{{7, kRow3}})) << "three at home";
  panel.OnTopPanelTabPressed(2);
  EXPECT_EQ(EveryPage(), (Pages{{8, {}}})) << "two away";
  panel.OnTopPanelTabPressed(1);
  // Three Gorbs at home and 12 marks fill the first page. The other 11 beds reach into the third
  // row of the second, which leaves no free row there, so the button goes on to a third page.
  game.gameData.gorbInventorySize = 26;
  panel.SetAsGorbStorage(false);
  EXPECT_EQ(EveryPage(), (Pages{{12, {}}, {11, {}}, {0, kRow1}})) << "26 beds";
}

}  // namespace
}  // namespace brinewick
