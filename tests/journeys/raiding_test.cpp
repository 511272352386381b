/*
 * Plays raids from choosing a crew to claiming the loot, along with the seats, beds and shelves
 * that gems can buy. StartWith builds the village and starts the game; ChooseCrewFor, Sail and
 * OpenChest then carry a boat through its raid in that order, with time passed by a restart, a
 * skip or a wait in between. Most results are read from the game's state, often after a restart,
 * so that they show what was saved. The tests tell Gorbs apart by their numbered names, which
 * follow the inventory's order.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

class Raiding : public Journey {
 protected:
  /// A village of that many Gorbs, named "Gorb 0" and so on, whose boat has two seats.
  void StartWith(int gorbs, int gems, const std::function<void(GameManager&)>& more = nullptr) {
    Prepare([&](GameManager& game) {
      GameData& data = game.gameData;
      data.gems = gems;
      // The house is made large enough for the Gorbs added below and is never made smaller.
      data.gorbInventorySize = std::max(gorbs, data.gorbInventorySize);
      data.boatInventory.begin()->second->seats = 2;
      while (data.gorbInventory.Count() < gorbs) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
      for (int number = 0; const auto& [id, gorb] : data.gorbInventory) {
        // The full stop ends the number, so that a search for "Gorb 1." does not find "Gorb 16."
        gorb->itemName = "Gorb " + std::to_string(number++) + ".";
        data.AddGorbSighted(*gorb, false);
      }
      // Runs last, so a test can change whatever was set up above.
      if (more) more(game);
    });
    Start();
  }
  void ChooseCrewFor(const std::string& world) {
    Press("BoatSlot0/RaidBtn");
    Press(world + "/SelectBtn");
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(Panel(), "SelectCrew");
  }
  void Sail(const std::string& world) {
    ChooseCrewFor(world);
    // The first two Gorbs fill both of the boat's seats.
    Press("Grid/Slot0/SlotBtn");
    Press("Grid/Slot1/SlotBtn");
    Press("PanelButton");
    ASSERT_EQ(Boat().at("systemState"), "Started");
  }
  void OpenChest() {
    Wait(5);
    // The button that leads to the map while the boat is idle opens the loot once the raid is
    // over, so the raid must be finished before this is called.
    Press("BoatSlot0/RaidBtn");
    ASSERT_EQ(Panel(), "ClaimLoot");
    Press("ChestTop", 1.5F);
  }
  // The next page comes in from the right, so the finger moves from x 6 to -6.
  void SwipeGrid(bool next) { Drag({next ? 6.F : -6.F, -9}, {next ? -6.F : 6.F, -9}); }
  // Asks the game anew at every call, so a result kept from before a press does not change with
  // it.
  Json Boat() { return State().at("boatInventory").at(0); }
  static int Units(const Json& stacks) {
    int units = 0;
    for (const Json& stack : stacks) units += stack.at("stack").get<int>();
    return units;
  }
};

TEST_F(Raiding, AFedCrewSailsAndBringsHomeLootThatAVideoDoubles) {
  StartWith(2, 0, [](GameManager& game) {
    game.gameData.foodInventory.clear();
    // These two units are the only food on the shelves and are eaten before the boat sails, so the
    // food counted at the end is loot alone.
    game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0, 2), true);
    for (const auto& [id, gorb] : game.gameData.gorbInventory) gorb->ResetEnergypts();
  });
  ChooseCrewFor("World_0");
  Press("PanelButton");
  EXPECT_EQ(Panel(), "SelectCrew") << "an empty boat stays";
  Press("Grid/Slot0/SlotBtn");
  Press("Seat0/FeedItems/FeedBtn");
  Press("Grid/Slot0/SlotBtn");
  Press("AddBtn");
  Press("AddBtn");
  Press("PanelButton");
  EXPECT_GT(State().at("gorbInventory").at(0).at("curEnergyPoints"), 0);
  // Goes back from feeding to the crew, where the same PanelButton now sends the boat off.
  Press("PanelBack");
  Press("PanelButton");

  Restart(kHour);
  // Counted while the loot is still aboard, as claiming it empties the boat.
  const int looted = Units(Boat().at("foodAboard"));
  ASSERT_GT(looted, 0);
  OpenChest();
  Press("DuplicateBtn");
  WatchAd();
  // After the video the chest has to be opened a second time before the loot can be claimed.
  Press("ChestTop", 1.5F);
  Press("PanelButton");
  EXPECT_EQ(Panel(), "None");

  Restart();
  EXPECT_EQ(Units(State().at("foodInventory")), 2 * looted);
  EXPECT_EQ(Boat().at("systemState"), "ReadyToStart");
  EXPECT_EQ(State().at("raidsCompleted"), 1);
}

TEST_F(Raiding, AVideoCannotDoubleALoneCosmetic) {
  StartWith(2, 0, [](GameManager& game) {
    // Sets up a finished raid by hand: crew, state, map and loot have to fit together for the
    // chest to open without a voyage. There is no food in the loot, just the one cosmetic.
    auto& boat = *game.gameData.boatInventory.begin()->second;
    const auto& [id, gorb] = *game.gameData.gorbInventory.begin();
    gorb->curGorbState = GorbState::OnBoat;
    boat.gorbsAboard = {id};
    boat.systemState = SystemState::Completed;
    boat.LastMapSelected = SKU::World_Special_Cosmetic_0;
    boat.lootedCosmetic = SKU::Cosmetic_Head_1;
  });
  OpenChest();
  Press("DuplicateBtn");
  // The press must not start a video, and the prize can still be claimed afterwards.
  EXPECT_FALSE(Look().at("ad"));
  Press("PanelButton");
  EXPECT_EQ(Panel(), "None");
  EXPECT_NE(State().at("cosmeticInventory").dump().find("Cosmetic_Head_1"), std::string::npos);
}

TEST_F(Raiding, TheSeatsShowExactlyTheCrewOnEveryPage) {
  StartWith(20, 0);
  ChooseCrewFor("World_0");
  Press("Grid/Slot3/SlotBtn");
  // Twenty Gorbs fill two pages of 15 and 5. The turns lead to the second page, round to the first
  // and back to the second, and one seat stays taken throughout.
  for (const bool next : {true, true, false}) {
    SwipeGrid(next);
    EXPECT_EQ(Buttons("FeedBtn").size(), 1U);
  }
  // On the second page Slot1 is Gorb 15 + 1 = 16, who takes the last seat. Slot2 is Gorb 17, for
  // whom none is left.
  Press("Grid/Slot1/SlotBtn");
  Press("Grid/Slot2/SlotBtn");
  Press("PanelBack");
  Press("World_0/SelectBtn");
  EXPECT_TRUE(Shows("Gorb 3.") && Shows("Gorb 16."));

  // The crew was opened afresh on the first page, which does not hold Gorb 16, so this press does
  // nothing until the page is turned.
  Press("Seat1/Seat");
  EXPECT_TRUE(Shows("Gorb 16.")) << "a seat lets its Gorb go only while the page shown holds him";
  SwipeGrid(true);
  Press("Seat1/Seat");
  EXPECT_FALSE(Shows("Gorb 16."));
  Press("PanelButton");
  Restart();
  EXPECT_EQ(Boat().at("gorbsAboard").size(), 1U);
}

TEST_F(Raiding, AnEmptiedSeatStaysEmptyUntilTheNextGorbTakesIt) {
  StartWith(3, 0);
  ChooseCrewFor("World_0");
  Press("Grid/Slot0/SlotBtn");
  Press("Grid/Slot1/SlotBtn");
  // Gorb 0 leaves the first seat and Gorb 1 must not move up into it; Gorb 2 then fills the gap.
  Press("Seat0/Seat");
  EXPECT_FALSE(CanPress("Seat0/FeedItems/FeedBtn")) << "the seat left is empty";
  EXPECT_TRUE(CanPress("Seat1/FeedItems/FeedBtn")) << "the Gorb beside it keeps his seat";
  EXPECT_TRUE(Shows("Gorb 1."));

  Press("Grid/Slot2/SlotBtn");
  EXPECT_TRUE(CanPress("Seat0/FeedItems/FeedBtn") && CanPress("Seat1/FeedItems/FeedBtn"));
  std::vector<std::string> crew;
  const Json state = State();
  // The outer loop follows the boat's list and the inner one just looks up names, so the result
  // keeps the order aboard and not that of the inventory.
  for (const Json& id : state.at("boatInventory").at(0).at("gorbsAboard")) {
    for (const Json& gorb : state.at("gorbInventory")) {
      if (gorb.at("UniqueID") == id) crew.push_back(gorb.at("itemName"));
    }
  }
  EXPECT_EQ(crew, (std::vector<std::string>{"Gorb 2.", "Gorb 1."})) << "the crew is listed in the order of the seats";
}

TEST_F(Raiding, TheSorcererEndsARaidForGemsAndLaterForAVideo) {
  StartWith(2, 5);
  Sail("World_0");
  Wait(5);
  Press("BoatSlot0/SorcererBtn");
  Restart();
  // Ending the raid early took 1 of the 5 gems.
  EXPECT_EQ(Gems(), 4);
  OpenChest();
  Press("PanelButton");

  ChooseCrewFor("World_0");
  // The crew is still seated from the first raid, so the boat can sail without anyone being
  // picked.
  Press("PanelButton");
  // Once this time has passed the sorcerer asks for a video, which is why the gems stay at 4.
  Skip(200);
  Wait(5);
  Press("BoatSlot0/SorcererBtn");
  WatchAd();
  Restart();
  EXPECT_EQ(Boat().at("systemState"), "Completed");
  EXPECT_EQ(Gems(), 4);
}

TEST_F(Raiding, TheSorcererTurnsAShortPurseAwayAndLaterTakesAVideo) {
  StartWith(2, 0);
  Sail("World_0");
  Wait(5);
  Press("BoatSlot0/SorcererBtn");
  EXPECT_EQ(Panel(), "None") << "a short purse opens nothing";
  EXPECT_EQ(Popup(), "None");
  EXPECT_EQ(Boat().at("systemState"), "Started");
  EXPECT_EQ(Gems(), 0);

  Skip(200);
  Wait(5);
  Press("BoatSlot0/SorcererBtn");
  EXPECT_EQ(Panel(), "None") << "a video costs no gems";
  WatchAd();
  EXPECT_EQ(Boat().at("systemState"), "Completed");
}

TEST_F(Raiding, AHouseOfFortyTurnsItsPagesInARing) {
  StartWith(40, 0);
  GoTo("Storage");
  Press("HOUSE");
  // Forty Gorbs fill pages that start at 0, 15 and 30, so three turns in either direction lead
  // back to the first page.
  const std::pair<bool, const char*> turns[] = {{true, "Gorb 15."},  {true, "Gorb 30."},  {true, "Gorb 0."},
                                                {false, "Gorb 30."}, {false, "Gorb 15."}, {false, "Gorb 0."}};
  for (const auto& [next, first] : turns) {
    SwipeGrid(next);
    Press("Grid/Slot0/SlotBtn");
    EXPECT_TRUE(Shows(first)) << first;
    // Comparing the two answers also checks that the button is missing on the other pages.
    EXPECT_EQ(CanPress("BuySpace"), Shows("Gorb 30.")) << "beds are sold on the last page";
  }
  Press("SellBtn");
  SwipeGrid(true);
  Press("DismissBtn");
  Press("Grid/Slot1/SlotBtn");
  EXPECT_TRUE(Shows("Gorb 1.")) << "a drag on a popup turns no page";
  EXPECT_EQ(View(), "Storage");
}

TEST_F(Raiding, TheShopLeadsBackToTheSeatTheBedOrTheShelfThatWasTooDear) {
  StartWith(2, 0, [](GameManager& game) { game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0, 2), true); });
  // Follows an offer that is too dear into the shop. The first way back must lead to the panel it
  // came from and the second must close that panel.
  const auto detour = [this](const std::string& offer) {
    const std::string from = Panel();
    Press(offer);
    Press("ConfirmBtn");
    EXPECT_EQ(Panel(), "IAPShop");
    Press("PanelBack");
    EXPECT_EQ(Panel(), from);
    Press("PanelBack");
    EXPECT_EQ(Panel(), "None");
  };
  ChooseCrewFor("World_0");
  detour("Seat2/Seat");
  Press("MapPanel/BackBtn");
  GoTo("Storage");
  for (const char* door : {"HOUSE", "FOOD"}) {
    Press(door);
    detour("BuySpace");
  }
  Restart();
  // Nothing was bought on the way, so seats and beds keep their numbers.
  EXPECT_EQ(Boat().at("seats"), 2);
  EXPECT_EQ(State().at("gorbInventorySize"), 10);
}

TEST_F(Raiding, GemsBuyASeatABedAndShelves) {
  StartWith(2, 40, [](GameManager& game) { game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0, 2), true); });
  const auto buy = [this](const std::string& offer) {
    Press(offer);
    Press("ConfirmBtn");
    Press("PanelBack");
  };
  ChooseCrewFor("World_0");
  buy("Seat2/Seat");
  Press("MapPanel/BackBtn");
  GoTo("Storage");
  for (const char* door : {"HOUSE", "FOOD"}) {
    Press(door);
    buy("BuySpace");
  }
  Restart();
  // Seat, bed and shelves cost 38 gems together.
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(Boat().at("seats"), 3);
  EXPECT_EQ(State().at("gorbInventorySize"), 11);
  EXPECT_EQ(State().at("foodInventorySize"), 15);
}

/// A kind of special raid, and the part of the state that its prize makes grow.
struct Prize {
  LootType kind;
  // Names a number, such as gold, or a list, such as an inventory.
  const char* field;
};

class SpecialRaid : public Raiding, public testing::WithParamInterface<Prize> {};

TEST_P(SpecialRaid, BringsItsPrize) {
  const auto [kind, field] = GetParam();
  StartWith(2, 0, [kind = kind](GameManager& game) {
    // With no cosmetics owned at the start, a won one is sure to make the list longer.
    game.gameData.cosmeticInventory.clear();
    // Written before the game starts, as this setting steers which kind of special raid is on
    // offer.
    Host::Get().settings.SetString("lastSpecialMaps", std::to_string(static_cast<int>(kind)) + ",");
  });
  const auto owned = [this, field = field] {
    // A number counts as itself and a list by its length, so one comparison serves every kind of
    // prize.
    const Json value = State().at(field);
    return value.is_number() ? value.get<std::size_t>() : value.size();
  };
  const std::size_t before = owned();
  Sail("Event0");
  Restart(kDay);
  OpenChest();
  Press("PanelButton");

  Restart();
  EXPECT_GT(owned(), before);
  EXPECT_EQ(State().at("specialRaidsCompleted"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SpecialRaid,
                         testing::Values(Prize{LootType::Gold, "gold"}, Prize{LootType::Gems, "gems"},
                                         Prize{LootType::Gorb, "gorbInventory"},
                                         Prize{LootType::Cosmetic, "cosmeticInventory"}),
                         [](const auto& prize) { return std::string(NameOf(prize.param.kind)); });

}  // namespace
}  // namespace brinewick
