/*
 * Drives the small view widgets by taps, presses and direct calls, and checks what they draw and
 * what they report. The item slot tests share one slot made by their fixture, while the others
 * build their widget in the test body. Item slots and seats report to the recording panel, whose
 * strings are matched in order, so a missing report fails as surely as an extra one. The stack bar
 * and the buttons report through callbacks that the test hands over. Foods and Gorbs made with
 * NewFood and NewGorb are recorded as sighted first, which decides whether a slot shows them or a
 * question mark.
 */
#include "core/gorb_tools.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/buttons.h"
#include "views/crew_slot_handler.h"
#include "views/item_slot_handler.h"
#include "views/panel_title_handler.h"
#include "views/recipe_slots_handler.h"
#include "views/stack_bar_handler.h"
#include "views/views_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ItemSlotTest : public ViewsTest {
 protected:
  // The slot member is already made when this body runs. Reports carry the 7 given here and not
  // the 0 it was made with, so a mix-up of the two would show in the heard strings.
  ItemSlotTest() { slot.SetInfo(7, false, false); }

  ItemSlotHandler& slot = MakeItemSlot(Scene(), "Slot", 0);
};

TEST_F(ItemSlotTest, OnlyAFilledSlotAsksThePanelAndOnlyThePanelSelects) {
  // Still empty, so this tap leaves no trace in the panel's list.
  TapOn(slot);
  slot.SetAsFood(NewFood(SKU::Green_1, 12), -1, false);
  TapOn(slot);
  // A tap is a request: the slot stays unselected until the panel answers with SelectSlotSuccess.
  // That is why the next tap asks for the opposite, "deselect 7".
  EXPECT_FALSE(slot.selected);
  slot.SelectSlotSuccess();
  TapOn(slot);
  slot.SetAsTransitionSlot();
  TapOn(slot);
  EXPECT_THAT(panel.heard, ElementsAre("select 7", "deselect 7"));
}

TEST_F(ItemSlotTest, AStackStaysMarkedWhileSomeOfItIsChosen) {
  // The second argument is the chosen part of the stack, written before its 12 units. Passing -1,
  // as the other tests do, leaves the total alone.
  slot.SetAsFood(NewFood(SKU::Green_1, 12), 3, false);
  EXPECT_EQ(slot.TopStackTxt->GetText(), "3 / 12");
  for (const bool chosen : {true, false}) {
    panel.stackChosen = chosen;
    slot.SelectSlotSuccess();
    // The second call undoes the first, so the background now depends on what the panel's
    // IsStackChosen answers: marked for true, plain for false.
    slot.SelectSlotSuccess();
    EXPECT_EQ(slot.ItemSlotBg->sprite == Art().SmallSlotSelectedBg, chosen);
  }
}

TEST_F(ItemSlotTest, WhatWasNeverSightedIsAQuestionMark) {
  // Built by hand, because NewFood would record the kind as sighted. The count is still shown
  // beside the question mark.
  slot.SetAsFood(std::make_shared<Food>(Guid{}, SKU::Seafood_9, 4), -1, false);
  EXPECT_TRUE(IsShown(*slot.QuestionMarkTxt));
  EXPECT_EQ(slot.ItemSlot->sprite, nullptr);
  EXPECT_EQ(slot.TopStackTxt->GetText(), "4");

  const GorbObject& kind = Catalogue::gorbReference.at(SKU::Gorb_20);
  slot.SetAsGorbObject(kind);
  EXPECT_TRUE(slot.isHidden);
  // NewGorb records the sighting, so the kind that was hidden a moment ago is now drawn. Its
  // energy equals the kind's maximum, hence 100%.
  slot.SetAsGorb(NewGorb(kind.SKUcode, "Bjorn", kind.maxEnergy), true, false);
  EXPECT_FALSE(IsShown(*slot.QuestionMarkTxt));
  EXPECT_EQ(slot.BarTxt->GetText(), "100%");
}

TEST_F(ItemSlotTest, AGorbAwayGreysTheItemAndNotTheGorbAndTheNextOneInTheSlotIsWhite) {
  const GorbObject& kind = Catalogue::gorbReference.at(SKU::Gorb_20);
  const auto bodyColours = [this] {
    std::vector<Color> colours;
    for (const SpriteRenderer* part : slot.gorbSpriteHandler->parts) {
      // Parts without a sprite draw nothing, so their colour does not matter here.
      if (part->sprite) colours.push_back(part->color);
    }
    return colours;
  };
  slot.SetAsGorb(NewGorb(kind.SKUcode, "Bjorn", kind.maxEnergy), false, true);
  // Each() also matches an empty list, so without this check a Gorb with no drawn parts would
  // pass.
  ASSERT_FALSE(bodyColours().empty());
  EXPECT_THAT(bodyColours(), testing::Each(kWhite));
  EXPECT_NE(slot.ItemSlot->color, kWhite);
  // The same slot is filled again: the grey left by the Gorb that was away has to be taken back.
  slot.SetAsGorb(NewGorb(kind.SKUcode, "Sigrid", kind.maxEnergy), false, false);
  EXPECT_EQ(slot.ItemSlot->color, kWhite);
}

TEST_F(ItemSlotTest, EveryCosmeticStaysOffItsNeighboursWithAPriceOnlyWhereItIsSold) {
  // Tops and legwear are drawn as large as a slot, and stop short of the slots beside it.
  const Rect inside = Rect::Around({}, {3.9f, 3.9f});
  for (const auto& [type, cosmetics] : Catalogue::cosmeticReference) {
    for (const auto& [code, cosmetic] : cosmetics) {
      SCOPED_TRACE(NameOf(code));
      // The mode is shared by all panels and has to be set before the slot is filled: the same
      // cosmetic has an empty bar text in this mode and a price in the market one.
      ItemPanelBase::curMode = PanelMode::EditGorbTab;
      slot.SetAsCosmeticObject(*cosmetic, false);
      EXPECT_EQ(slot.BarTxt->GetText(), "");
      for (const SpriteRenderer* part : slot.GetNode().GetAllInChildren<SpriteRenderer>()) {
        if (!part->IsActiveAndEnabled() || !part->sprite) continue;
        // With both corners inside, the whole picture is. The limit reaches 3.9 / 2 = 1.95 to each
        // side of the slot's centre.
        EXPECT_TRUE(inside.Contains(part->WorldBounds().min) && inside.Contains(part->WorldBounds().max));
      }
      ItemPanelBase::curMode = PanelMode::MarketGorbSkins;
      slot.SetAsCosmeticObject(*cosmetic, true);
      // stoi throws on a text with no leading number, so a missing price fails the test as well.
      EXPECT_EQ(std::stoi(slot.BarTxt->GetText()), GorbTools::PromoPrice(cosmetic->Value));
      EXPECT_TRUE(slot.BarTxt->Fits());
    }
  }
}

TEST_F(ItemSlotTest, ASlotOfTheEditorKeepsItsKindAndItsOwnAction) {
  int taps = 0;
  // The callback takes the place of the report to the panel, and has to survive the filling and
  // clearing below.
  slot.SetAsEditCosmeticSlotMode([&taps] { ++taps; });
  slot.SetAsCosmeticObject(*Catalogue::FindCosmetic(SKU::Cosmetic_Head_2), false);
  EXPECT_TRUE(IsShown(*slot.RedCross));
  // Clearing brings back the caption of the slot's kind and resets the item type, but leaves the
  // action in place for the tap that follows.
  slot.ClearSlot(CosmeticType::Gorb_Head);
  EXPECT_TRUE(IsShown(*slot.slotBgTxt));
  EXPECT_EQ(slot.curType, ItemType::Misc);
  TapOn(slot);
  EXPECT_EQ(taps, 1);
}

TEST_F(ViewsTest, ASeatReportsOnlyTheTapsThatCanDoSomething) {
  CrewSlotHandler& seat = MakeCrewSlot(Scene(), "Seat");
  seat.SetInfo(1, panel);
  TapOn(seat);
  // With true the seat is a locked one, and its tap asks to buy it. The tap before this call
  // reported nothing.
  seat.ClearSlot(true);
  TapOn(seat);
  seat.ClearSlot(false);
  seat.SetGorbOnSlot(NewGorb(SKU::Gorb_0, "Full", Catalogue::gorbReference.at(SKU::Gorb_0).maxEnergy));
  TapOn(*seat.FeedBtn);
  // Without an energy argument the Gorb has 0 points, so feeding it is reported; the full one
  // before it was not.
  seat.SetGorbOnSlot(NewGorb(SKU::Gorb_0));
  TapOn(*seat.FeedBtn);
  TapOn(seat);
  EXPECT_THAT(panel.heard, ElementsAre("buy seat", "feed 1", "unseat 1"));
}

TEST_F(ViewsTest, ARecipeLineCentresTheSlotsInUseAndLeavesTheOthers) {
  RecipeSlotsHandler& line = MakeRecipeSlots(Scene(), 0);
  const auto xs = [&line] {
    std::vector<float> at;
    for (const SpriteRenderer* slot : line.RecipeSlots) at.push_back(slot->GetNode().Position().x);
    return at;
  };
  // Slots stand 2.917 apart around x = 3.69, so four of them begin at 3.69 - 1.5 * 2.917 =
  // -0.6855.
  line.UpdateSlotPositions(4);
  EXPECT_THAT(xs(), Pointwise(FloatNear(1e-3F), {-0.6855F, 2.2315F, 5.1485F, 8.0655F}));
  // The counts go down on purpose: each call moves the slots in use and leaves the rest where an
  // earlier call put them. The fourth stays at 8.0655 from here on, and the third at 6.607 after
  // this call.
  line.UpdateSlotPositions(3);
  EXPECT_THAT(xs(), Pointwise(FloatNear(1e-3F), {0.773F, 3.69F, 6.607F, 8.0655F}));
  line.UpdateSlotPositions(2);
  EXPECT_THAT(xs(), Pointwise(FloatNear(1e-3F), {2.2315F, 5.1485F, 6.607F, 8.0655F}));
  line.UpdateSlotPositions(1);
  EXPECT_THAT(xs(), Pointwise(FloatNear(1e-3F), {3.69F, 5.1485F, 6.607F, 8.0655F}));

  line.SetRecipeSlot(4, Art().GoldIcon, "12");
  // Slots are numbered from 1, so 4 fills index 3. The numbers 0, 5 and -1 name no slot and must
  // change nothing.
  for (const int outside : {0, 5, -1}) line.SetRecipeSlot(outside, Art().GemIcon, "99");
  EXPECT_EQ(line.RecipeSlots[3]->sprite, Art().GoldIcon);
  for (const Text* caption : line.RecipeSlotTxts) EXPECT_NE(caption->GetText(), "99");
  line.ClearAllSlots();
  EXPECT_EQ(line.RecipeSlots[3]->sprite, nullptr);
  EXPECT_EQ(line.RecipeSlotTxts[3]->GetText(), "");
}

TEST_F(ViewsTest, AStackBarShowsTheCountItIsGivenAndReportsTheFingerAlongIt) {
  StackBarHandler& bar = MakeStackBar(Scene(), 0);
  bar.SetValues();
  bar.UpdateBarPosition({1, 0}, {0, 2}, 5.2F);
  std::vector<float> reported;
  bar.EnableStackBar([&reported](float t) { reported.push_back(t); }, nullptr);
  // Taken while the icon stands at the start of the bar. The bar is centred on x = 1, so its end
  // lies at 2 - left and the full way is 2 * (1 - left).
  const float left = bar.StackSliderIcon->WorldPosition().x;

  struct Fill {
    int count, value, most;
    float along;
    std::string total;
  };
  // A stack of one or of none fills the bar with a single unit.
  for (const Fill& fill : {Fill{1, 3, 0, 1, "3"}, Fill{1, 3, 1, 1, "3"}, Fill{3, 2, 12, 0.25F, "6"},
                           Fill{0, 5, 12, 0, "0"}, Fill{0, 5, 0, 0, "0"}, Fill{20, 1, 12, 1, "20"}}) {
    SCOPED_TRACE(fill.count);
    // A fill of 3 units worth 2 each out of 12 puts the icon at 3 / 12 = 0.25 of the way and shows
    // 3 * 2 = 6.
    bar.SetStackFill(fill.count, fill.value, fill.most);
    EXPECT_NEAR(bar.StackSliderIcon->WorldPosition().x, left + fill.along * 2 * (1 - left), 1e-4F);
    EXPECT_EQ(bar.CurStackSumTxt->GetText(), fill.total);
  }

  // Positions beyond either end are held at 0 or 1, the centre gives 0.5, and the height of the
  // finger plays no part.
  for (const float x : {-40.F, left, 1.F, 2 - left, 40.F}) bar.OnSliderDrag({x, 7});
  EXPECT_THAT(reported, Pointwise(FloatNear(1e-4F), {0.F, 0.F, 0.5F, 1.F, 1.F}));

  // The step buttons say which way they were pressed; given no action for them, the bar ignores them.
  std::vector<bool> steps;
  bar.EnableStackBar(nullptr, [&steps](bool plus) { steps.push_back(plus); });
  bar.OnStepPressed(true);
  bar.OnStepPressed(false);
  bar.EnableStackBar(nullptr, nullptr);
  bar.OnStepPressed(true);
  EXPECT_EQ(steps, (std::vector<bool>{true, false}));
}

TEST_F(ViewsTest, EveryPanelTitleFitsItsBanner) {
  PanelTitleHandler& title = MakePanelTitle(Scene());
  for (int mode = 1; mode <= static_cast<int>(PanelMode::MinigameSelect); ++mode) {
    title.SetPanel(static_cast<PanelMode>(mode));
    const std::string& text = title.titleTxt->GetText();
    EXPECT_TRUE(!text.empty() && !text.starts_with("UI_") && title.titleTxt->Fits()) << mode << ' ' << text;
    // One title serves all the modes in turn, so the ornament must also go away again after
    // ClaimLoot.
    EXPECT_EQ(IsShown(*title.ClaimLootOrnament), static_cast<PanelMode>(mode) == PanelMode::ClaimLoot);
  }
}

TEST_F(ViewsTest, AButtonFollowsItsFaceAndTakesAPressAtItsVeryEdge) {
  int presses = 0;
  const Button button = AddTextButton(Scene(), "Go", ButtonFace::Green, "GO", {}, {3, 2}, 0, [&presses] { ++presses; });
  // The button was made 3 wide. Widened to 8, the face reaches x = 4, so a press at 3.95 lands
  // only if the touch area has followed it.
  button.face->size = {8, 2};
  RunFrames();
  Press({3.95f, 0});
  RunFrames(3);
  EXPECT_LT(button.GetNode().Scale().x, 1);
  // The held button is drawn smaller, so its drawn edge may have moved inside the finger. The
  // release must count all the same.
  Release({3.95f, 0});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(button.GetNode().Scale().x, 1);
}

}  // namespace
}  // namespace brinewick
