/*
 * Hires the trapper with bait filled in automatically, chosen by hand, or lacking. OpenTrapper
 * fixes the gold and the stacks and stops with the first kind chosen; Hire then expects the
 * confirmation popup and accepts it. The sums rest on Trash_0 giving 4 energy a unit and Trash_4
 * giving 5.
 */
#include "journeys/stores_journey.h"

namespace brinewick {
namespace {

/// The first kind in the trapper's grid wants 40 energy of trash and 20 gold.
class Trapping : public StoresJourney {
 protected:
  void OpenTrapper(int gold, const std::vector<std::pair<SKU, int>>& stacks) {
    Prepare([&](GameManager& game) {
      SetPurse(game, gold, 0);
      for (const auto& [food, units] : stacks) Stock(game, food, units);
    });
    Start();
    GoTo("trapper");
    Press("TrapSlot0/TrapBtn");
    PickSlot(0);
  }
  void Hire() {
    Press("PanelButton");
    ASSERT_EQ(Popup(), "TrapGorb");
    Press("ConfirmBtn");
    EXPECT_EQ(Panel(), "None");
  }
};

TEST_F(Trapping, AutofillBaitsATrapWhoseCatchIsThenClaimed) {
  OpenTrapper(50, {{SKU::Trash_0, 6}, {SKU::Trash_4, 6}});
  Press("PanelButton");
  EXPECT_EQ(Popup(), "None") << "There is no bait in the trap yet.";
  Press("AUTOFILL");
  // All 6 Trash_0 give 24 and 4 Trash_4 give 20. Three of the latter would reach only 39, so 2
  // units are left over.
  EXPECT_TRUE(Shows("44 / 40"));
  Hire();

  Restart(kHour);
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_4", 2}}));
  EXPECT_EQ(Gold(), 30);
  GoTo("trapper");
  Press("TrapSlot0/TrapBtn");
  ASSERT_EQ(Panel(), "ClaimTrappedGorb");
  EXPECT_TRUE(Shows("Rubbish Reef"));
  Press("CLAIM");

  Restart();
  EXPECT_EQ(TrapState(), "Empty");
  EXPECT_EQ(State().at("gorbInventory").at(1).at("curGorbState"), "OnStorage");
}

TEST_F(Trapping, BaitChosenByHandIsWhatTheTrapTakes) {
  OpenTrapper(20, {{SKU::Trash_0, 20}, {SKU::Trash_4, 20}});
  Press("MANAGE");
  ASSERT_EQ(Panel(), "ManageTrapper");
  for (const int slot : {0, 1}) {
    PickSlot(slot);
    Press("CLEAR");
  }
  Press("PanelButton");
  EXPECT_EQ(Popup(), "None");
  Press("AUTOFILL");

  PickSlot(0);
  // Autofill took 10 Trash_0 for exactly 40 energy; taking 7 away leaves 3, worth 12.
  PressTimes("RestBtn", 7);
  Press("SET");
  EXPECT_TRUE(Shows("12 / 40"));
  PickSlot(1);
  // Only six of the nine presses count: five units make 12 + 25 = 37, and the sixth makes 42.
  PressTimes("AddBtn", 9);
  EXPECT_TRUE(Shows("42 / 40")) << "The stepper stops at the first unit that meets the recipe.";
  Press("SET");
  PickSlot(0);
  Press("CLEAR");
  EXPECT_TRUE(Shows("30 / 40"));
  // Again the stepper stops early: from 30, two units make 38 and the third 42. The trap thus
  // takes 3 Trash_0 and 6 Trash_4 out of 20 each.
  PressTimes("AddBtn", 9);
  Press("SET");

  Press("PanelBack");
  ASSERT_EQ(Panel(), "GorbTrapper");
  Hire();
  Restart();
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", 17}, {"Trash_4", 14}}));
  EXPECT_EQ(TrapState(), "Started");
}

TEST_F(Trapping, WhatIsMissingIsNamedAndNothingIsSpent) {
  OpenTrapper(7, {{SKU::Trash_0, 3}});
  Press("MANAGE");
  ASSERT_EQ(Popup(), "TrapRecipeIncomplete");
  // Three Trash_0 cover 12 of the 40 energy, which leaves 28. The next slot names the gold: 20 - 7
  // = 13.
  EXPECT_EQ(TextAt("Popup/Slots/Slot0/BarTxt"), "28");
  EXPECT_EQ(TextAt("Popup/Slots/Slot1/BarTxt"), "13");
  Press("ConfirmBtn");
  EXPECT_EQ(Panel(), "GorbTrapper");
  Press("PanelButton");
  EXPECT_EQ(Popup(), "None");

  Restart();
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", 3}}));
  EXPECT_EQ(TrapState(), "Empty");
}

TEST_F(Trapping, HiringWithTheBaitButNotTheGoldNamesTheGold) {
  OpenTrapper(7, {{SKU::Trash_0, 20}});
  Press("AUTOFILL");
  Press("ConfirmBtn");
  Press("PanelButton");
  EXPECT_EQ(Popup(), "TrapRecipeIncomplete");
  // With the bait complete, the gold moves up to the first slot.
  EXPECT_EQ(TextAt("Popup/Slots/Slot0/BarTxt"), "13");
}

}  // namespace
}  // namespace brinewick
