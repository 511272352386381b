/*
 * Renames and dresses Gorbs and boats in their editors, with pieces that are owned and pieces
 * tried on from the market. `StartWithGold` saves a purse and two owned pieces, and the other
 * helpers press their way through the editors. What is worn is read after `Restart`, which kills
 * the program, so a piece that was tried on but never saved would show up as missing.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

class DressingJourney : public Journey {
 protected:
  /// The player owns one hat and one hull.
  void StartWithGold(int gold) {
    Prepare([gold](GameManager& game) {
      game.gameData.gold = gold;
      game.AddCosmeticToInventory(CosmeticType::Gorb_Head, SKU::Cosmetic_Head_1);
      game.AddCosmeticToInventory(CosmeticType::Boat_Body, SKU::Cosmetic_Boat_1);
    });
    Start();
  }

  // Opens the editor of the Gorb in the first slot, and must find the house closed, as the swiping
  // starts from the village.
  void PickFirstGorb() {
    GoTo("Storage");
    Press("HOUSE");
    Press("Grid/Slot0/SlotBtn");
  }

  // The name must be on screen when this is called, since tapping it is what puts the typing into
  // its field.
  void Rename(const std::string& from, const std::string& to) {
    // A copy, because each `Tap` replaces the screen that `Look` refers to while the loop is still
    // running.
    for (const Json& text : Json(Look().at("texts"))) {
      if (text.at("text") == from) Tap({text.at("x"), text.at("y")});
    }
    Type(to);
  }

  /// Tries on the first thing for sale under the second tab.
  void TryOnFromTheMarket() {
    Press("Swap");
    Press("GridTab2");
    Press("Grid/Slot0/SlotBtn");
  }

  Json FirstGorb() { return State().at("gorbInventory").at(0); }
  Json FirstBoat() { return State().at("boatInventory").at(0); }
};

TEST_F(DressingJourney, ANameIsTypedAsTheFieldTakesIt) {
  StartWithGold(0);
  PickFirstGorb();
  Rename(FirstGorb().at("itemName"), "Sir\tCrumb");
  // The tab is dropped and the letters around it are kept.
  EXPECT_EQ(FirstGorb().at("itemName"), "SirCrumb");
}

TEST_F(DressingJourney, AGorbIsRenamedAndDressedInWhatIsOwnedAndBought) {
  StartWithGold(100);
  PickFirstGorb();
  Rename(FirstGorb().at("itemName"), "Sir <b>Crumb");
  Press("AreaTab2");
  Press("Grid/Slot0/SlotBtn");
  TryOnFromTheMarket();
  Press("PanelButton");
  Press("ConfirmBtn");

  Restart();
  EXPECT_EQ(FirstGorb().at("itemName"), "Sir <b>Crumb");
  EXPECT_EQ(FirstGorb().at("headCosmetic"), "Cosmetic_Head_1");
  EXPECT_EQ(FirstGorb().at("bodyCosmetic"), "Cosmetic_Body_0");
  // The owned hat is free and the bought piece costs 40, so 100 gold become 60.
  EXPECT_EQ(Gold(), 60);

  // A tap on what is worn takes it off, whichever tab shows.
  PickFirstGorb();
  Press("AreaTab2");
  Press("CosmeticSlot1/SlotBtn");
  Restart();
  // The hat stays on: the tap emptied the second slot alone.
  EXPECT_EQ(FirstGorb().at("headCosmetic"), "Cosmetic_Head_1");
  EXPECT_EQ(FirstGorb().at("bodyCosmetic"), "None");
}

TEST_F(DressingJourney, ABoatIsRenamedAndDressedInWhatIsOwnedAndBought) {
  StartWithGold(100);
  Press("BoatSlot0/EditBtn");
  Press("GridTab2");
  EXPECT_TRUE(Shows("Tap to choose")) << "No sail is owned, and the advice stays.";
  Press("GridTab1");
  EXPECT_TRUE(Shows("Tap to choose"));
  Rename(FirstBoat().at("itemName"), "The Soggy Biscuit");
  // The field takes no more than a name may hold, so that what is typed is kept.
  Rename("The Soggy Biscuit", "The Soggy Biscuit of Bergen Fjord");
  // The first 25 characters are kept, which ends the name in the middle of "Bergen".
  EXPECT_EQ(FirstBoat().at("itemName"), "The Soggy Biscuit of Berg");
  Press("Grid/Slot0/SlotBtn");
  TryOnFromTheMarket();
  Press("PanelButton");
  Press("ConfirmBtn");

  Restart();
  EXPECT_EQ(FirstBoat().at("itemName"), "The Soggy Biscuit of Berg");
  EXPECT_EQ(FirstBoat().at("boatCosmetic"), "Cosmetic_Boat_1");
  EXPECT_EQ(FirstBoat().at("sailCosmetic"), "Cosmetic_Sail_0");
  EXPECT_EQ(Gold(), 60);
}

TEST_F(DressingJourney, WhatCannotBePaidForIsNotWornAndTheShopLeadsBack) {
  StartWithGold(0);
  // With no gold the purchase leads to the shop. The first step back must return to the editor it
  // came from, and the second closes that editor, so that the next detour can start from the
  // village.
  const auto detour = [this](const std::string& editor) {
    TryOnFromTheMarket();
    Press("PanelButton");
    EXPECT_EQ(Panel(), "IAPShop");
    Press("PanelBack");
    EXPECT_EQ(Panel(), editor);
    Press("PanelBack");
  };
  Press("BoatSlot0/EditBtn");
  detour("EditBoat");
  PickFirstGorb();
  Press("AreaTab2");
  detour("EditGorbTab");

  Restart();
  EXPECT_EQ(FirstBoat().at("sailCosmetic"), "None");
  EXPECT_EQ(FirstGorb().at("bodyCosmetic"), "None");
}

}  // namespace
}  // namespace brinewick
