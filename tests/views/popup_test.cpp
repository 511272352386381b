/*
 * Drives one popup through its modes and checks its texts, its look and the answers it gives.
 * `Openers` lists a call for each mode, so whole runs can go through them by number, while the
 * later tests open single modes and tap their buttons. Answers arrive through `record` in
 * `answers`, and most tests end by comparing that list, which also shows which taps gave no
 * answer. The prices and purses come from the `data`, `panel` and `game` that the fixture shares
 * with the popup.
 */
#include "core/gorb_tools.h"
#include "foundation/gestures/swipe_manager.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/item_slot_handler.h"
#include "views/stack_bar_handler.h"
#include "views/views_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PopupTest : public ViewsTest {
 protected:
  /// What opens each mode, in the order of the modes, with as much in it as the game can give.
  std::vector<std::function<void()>> Openers() {
    // The closures copy these values, because they run after this function has returned.
    const GorbPtr gorb = NewGorb(SKU::Gorb_9, "Sigrun the Very Wide Awake");
    const GorbObject* kind = &Catalogue::gorbReference.at(SKU::Gorb_9);
    const FoodPtr food = NewFood(SKU::Meat_3, 99);
    Boat boat;
    boat.foodAboard = {food, NewFood(SKU::Green_2, 7), NewFood(SKU::Trash_5, 24), NewFood(SKU::Seafood_1, 3)};
    // The outfit popup is handed no goods, so they are laid into the panel's basket here, once,
    // when the list is made.
    panel.basket = {{{CosmeticType::Gorb_Head, SKU::Cosmetic_Head_1},
                     {CosmeticType::Gorb_Body, SKU::Cosmetic_Body_1},
                     {CosmeticType::Gorb_Legs, SKU::Cosmetic_Legs_1},
                     {CosmeticType::Gorb_Misc, SKU::Cosmetic_Misc_4}},
                    120,
                    4500};
    const OrderedMap<LootType, int> missing{
        {LootType::Trash, 120}, {LootType::Green, 5}, {LootType::Meat, 40}, {LootType::Gold, 1500}};
    // The entry at index i opens mode i + 1; mode 0 has no opener.
    return {[this] { popup.SetBuyGemsConfirm(2, record); },
            [this] { popup.SetBuyGoldConfirm(1, record); },
            [this, gorb] { popup.SetSellGorbConfirm(gorb, record); },
            [this] { popup.SetTrapGorbConfirm(Catalogue::gorbReference.at(SKU::Gorb_26), record); },
            [this, food] { popup.SetSellFoodConfirm(food, record); },
            [this, gorb] { popup.SetBuyPromoGorbConfirm(PromoItem(gorb, true), record, true); },
            [this, food] { popup.SetBuyFoodStackConfirm(food, record, true); },
            [this] { popup.SetBuyCosmeticsConfirm(record, false); },
            [this, kind] { popup.SetNoGorbSpace(*kind, record); },
            [this, food] { popup.SetNoFoodSpace(food, record); },
            [this, boat] { popup.SetNoRaidedFoodSpace(boat, record); },
            [this] { popup.SetBuySeatConfirm(record); },
            [this] { popup.SetBuyBoatConfirm(record); },
            [this] { popup.SetBuyGorbSlots(record); },
            [this] { popup.SetBuyFoodSlots(record); },
            [this] { popup.SetNoRaidersInactive(record); },
            [this] { popup.SetGorbBellyFull(record); },
            [this] { popup.SetBuyTrapSlot(record); },
            [this] { popup.SetNoFoodToFeedGorb(450, record); },
            [this, missing] { popup.SetRecipeIncomplete(missing, record); },
            [this, gorb] { popup.SetCantSellLastGorb(gorb, record); },
            [this] { popup.SetDailyRewardSmallPanel(record); },
            [this] { popup.SetDailyRewardBigPanel(false, record); },
            [this] { popup.SetAdUnavailable(record); }};
  }

  std::vector<const Text*> ShownTexts() const {
    std::vector<const Text*> shown;
    for (const Text* text : popup.GetNode().GetAllInChildren<Text>()) {
      if (text->IsActiveAndEnabled() && !text->GetText().empty()) shown.push_back(text);
    }
    return shown;
  }

  /// Every sprite and text that shows, with its place.
  std::vector<std::string> Picture() const {
    std::vector<std::string> picture;
    const auto note = [&](const std::string& what, Rect at) {
      // Two decimals, so that tiny float differences between two runs do not count as a change.
      picture.push_back(fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f}", what, at.min.x, at.min.y, at.max.x, at.max.y));
    };
    for (const Text* text : ShownTexts()) note(text->GetText(), text->WorldBounds());
    for (const SpriteRenderer* part : popup.GetNode().GetAllInChildren<SpriteRenderer>()) {
      if (!part->IsActiveAndEnabled() || !part->sprite) continue;
      // The glow turns and a Gorb breathes, so only where they stand is compared.
      const Component* moving = part == popup.Glow ? part : nullptr;
      if (const auto* gorb = part->GetNode().GetInParents<GorbSpriteHandler>()) moving = gorb;
      // A moving part is noted with an empty rectangle at its position, so its least and greatest
      // corners are the same.
      note(part->sprite->name, moving ? Rect::Around(moving->GetNode().WorldPosition().XY(), {}) : part->WorldBounds());
    }
    return picture;
  }

  GorbPopupHandler& popup = MakePopup(Scene());
  std::vector<int> answers;
  // Stands in for the caller of the popup and keeps each answer in the order given.
  GorbPopupHandler::Callback record = [this](int answer) { answers.push_back(answer); };
};

TEST_F(PopupTest, EveryModeShowsTextsThatFitAndDoNotMeet) {
  for (int mode = 0; const auto& open : Openers()) {
    // Counts up before use, so the first opener is checked against mode 1.
    SCOPED_TRACE(++mode);
    open();
    RunSeconds(0.3f);
    ASSERT_EQ(popup.curMode, static_cast<PopupMode>(mode));
    const std::vector<const Text*> texts = ShownTexts();
    EXPECT_GE(texts.size(), 3U);
    for (const Text* text : texts) {
      EXPECT_TRUE(text->Fits()) << text->GetText();
      // A text that is missing would show as its path, which starts with `UI_`.
      EXPECT_THAT(text->GetText(), testing::Not(HasSubstr("UI_")));
      for (const Text* other : texts) {
        // Two texts that both hang on the main button are let off the overlap check.
        const bool siblingsOnButton = text->GetNode().Parent() == &popup.ConfirmBtn->GetNode() &&
                                      other->GetNode().Parent() == text->GetNode().Parent();
        if (other == text || siblingsOnButton) continue;
        EXPECT_FALSE(text->WorldBounds().Overlaps(other->WorldBounds())) << text->GetText() << other->GetText();
      }
    }
  }
}

TEST_F(PopupTest, NoticesSpacedOrRaisedByTheirTagsKeepTheirSizeAndStandWhereTheTagsPutThem) {
  const auto openers = Openers();
  const auto open = [&](PopupMode mode) {
    // The list starts at mode 1, hence the 1 taken off.
    openers[static_cast<std::size_t>(mode) - 1]();
    RunSeconds(0.3f);
  };
  // The box that the letters themselves reach, in the world, rather than that of their label.
  const auto letters = [](const Text& text) { return text.GetNode().ToWorld().Enclose(text.Layout().reach); };
  open(PopupMode::NoRaidersInactive);
  // The height of a notice without a raising tag, against which the raised ones are measured.
  const float plainMiddle = letters(*popup.TopDescTxt).Centre().y;

  for (const PopupMode mode : {PopupMode::NoFoodSpace, PopupMode::NoFoodSpaceAtRaidClaim, PopupMode::GorbFullBelly,
                               PopupMode::NoFoodToFeed, PopupMode::SellingLastGorb}) {
    SCOPED_TRACE(static_cast<int>(mode));
    open(mode);
    for (const Text* text : {popup.TopDescTxt, popup.BottomDescTxt}) {
      if (!text->GetText().empty()) {
        // A scale of 1 means that the text was not shrunk to fit.
        EXPECT_FLOAT_EQ(text->Layout().scale, 1) << text->GetText();
      }
    }
    if (mode == PopupMode::GorbFullBelly || mode == PopupMode::NoFoodToFeed) {
      EXPECT_NEAR(letters(*popup.TopDescTxt).Centre().y, plainMiddle + RiseOf(*popup.TopDescTxt, 2), 0.3f)
          << "Raised by its tag, on a label that stands where the others do.";
    }
  }
}

TEST_F(PopupTest, AModeLooksTheSameWhateverCameBefore) {
  const auto openers = Openers();
  const auto look = [&](std::size_t mode) {
    openers[mode]();
    RunSeconds(0.3f);
    const std::vector<std::string> picture = Picture();
    // Closed again, so that the next mode opens from a shut popup.
    popup.OnPlayerConfirm(PopupResponse::Dismiss);
    return picture;
  };
  std::vector<std::vector<std::string>> first;
  for (std::size_t mode = 0; mode < openers.size(); ++mode) first.push_back(look(mode));
  // Backwards, so that a mode which followed its lower neighbour now follows its higher one;
  // anything left over by either would differ. The test comes before the decrement, so the
  // unsigned index runs from 23 to 0 and does not wrap inside the loop.
  for (std::size_t mode = openers.size(); mode-- > 0;) EXPECT_EQ(look(mode), first[mode]) << "mode " << mode + 1;
}

TEST_F(PopupTest, TheMainButtonSaysWhetherThePlayerCanPayAndClosingAnswersNone) {
  // Exactly the price is enough; one gem less, further down, is not.
  data.gems = GorbTools::newBoatGemPrice;
  popup.SetBuyBoatConfirm(record);
  EXPECT_TRUE(SwipeManager::blockedTouches);
  TapOn(*popup.ConfirmBtn);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_FALSE(SwipeManager::blockedTouches);

  --data.gems;
  popup.SetBuyBoatConfirm(record);
  EXPECT_EQ(popup.ConfirmBtn->sprite, Art().RedButton);
  // The red button can still be tapped, but answers `NoCoin` instead of `Confirm`.
  TapOn(*popup.ConfirmBtn);

  popup.SetBuyBoatConfirm([](int) { ADD_FAILURE() << "A replaced popup was answered."; });
  // Opening over an open popup drops the earlier callback without an answer.
  popup.SetBuyGorbSlots(record);
  TapOn(*popup.DismissBtn);
  // The last answer, 0, comes from the dismiss button.
  EXPECT_THAT(answers, ElementsAre(PopupResponse::Confirm, PopupResponse::NoCoin, 0));
  EXPECT_EQ(popup.curMode, PopupMode::BuyGorbSlots);
}

TEST_F(PopupTest, AnAnswerMayOpenTheNextPopup) {
  // The callback opens a popup from within the closing of another, so closing must not undo what
  // the callback has opened. The tap on the slot button proves that the second one is there.
  popup.SetGorbBellyFull([this](int) { popup.SetNoFoodSpace(NewFood(SKU::Meat_0, 2), record); });
  TapOn(*popup.ConfirmBtn);
  TapOn(*popup.BuySlotBtn);
  EXPECT_THAT(answers, ElementsAre(PopupResponse::BuySlot));
}

TEST_F(PopupTest, AFoodSaleAnswersWithTheAmountDraggedOrStepped) {
  const FoodPtr food = NewFood(SKU::Meat_3, 12);
  const StackBarHandler& bar = *popup.StackBarInstance;
  popup.SetSellFoodConfirm(food, record);
  // The amount starts at nothing, and stepping down from there must leave it at nothing.
  TapOn(*bar.RestBtn);
  const Vec2 knob = bar.StackSliderIcon->WorldPosition().XY();
  Press(knob);
  // The middle of the bar is half of 12, and the finger's height does not matter.
  MoveTo({0, knob.y + 3});
  EXPECT_EQ(bar.CurStackTxt->GetText(), "6");
  // Dragged beyond the end, stepped up and then down, the amount comes to 11: neither drag nor
  // step may pass the 12 in the stack.
  MoveTo({10, knob.y});
  Release({10, knob.y});
  TapOn(*bar.AddBtn);
  TapOn(*bar.RestBtn);
  EXPECT_EQ(bar.CurStackSumTxt->GetText(), std::to_string(GorbTools::GetGoldToSellFoodStack(*food, 11)));
  TapOn(*popup.ConfirmBtn);

  // A sale confirmed untouched answers 0, and so does one dismissed after a unit was added.
  popup.SetSellFoodConfirm(food, record);
  TapOn(*popup.ConfirmBtn);
  popup.SetSellFoodConfirm(food, record);
  TapOn(*bar.AddBtn);
  TapOn(*popup.DismissBtn);
  EXPECT_THAT(answers, ElementsAre(11, 0, 0));
}

TEST_F(PopupTest, StorageFullRecipeAndOutfitPopupsOfferWhatTheyShow) {
  const GorbObject& kind = Catalogue::gorbReference.at(SKU::Gorb_9);
  // Checks that exactly the first `count` slots show, and gives their places from left to right.
  const auto xs = [this](int count) {
    std::vector<float> at;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(IsShown(*popup.ItemSlots[i]));
      at.push_back(popup.ItemSlots[i]->GetNode().Position().x);
    }
    for (std::size_t i = count; i < popup.ItemSlots.size(); ++i) EXPECT_FALSE(IsShown(*popup.ItemSlots[i]));
    return at;
  };

  // A Gorb of the market is not the player's to sell; a trapped one is.
  for (const PanelMode mode : {PanelMode::MarketPromos, PanelMode::ClaimTrappedGorb}) {
    ItemPanelBase::curMode = mode;
    popup.SetNoGorbSpace(kind, record);
    const bool canSell = mode != PanelMode::MarketPromos;
    EXPECT_EQ(IsShown(*popup.ConfirmBtn), canSell);
    EXPECT_TRUE(IsShown(*popup.ManageBtn) && IsShown(*popup.BuySlotBtn));
    if (canSell) {
      EXPECT_THAT(popup.ConfirmBtnTxt->PlainText(), HasSubstr(std::to_string(GorbTools::GetGoldToSellGorb(kind))));
    }
  }
  // The mode is static, so it is put back for what follows.
  ItemPanelBase::curMode = PanelMode::None;

  Boat boat;
  boat.foodAboard = {NewFood(SKU::Meat_3, 9), NewFood(SKU::Green_2, 7), NewFood(SKU::Trash_5, 24)};
  int total = 0;
  // The button offers the price of all three stacks together.
  for (const FoodPtr& stack : boat.foodAboard) total += GorbTools::GetGoldToSellFoodStack(*stack);
  popup.SetNoRaidedFoodSpace(boat, record);
  EXPECT_EQ(xs(3).size(), 3U);
  EXPECT_THAT(popup.ConfirmBtnTxt->PlainText(), HasSubstr(std::to_string(total)));
  TapOn(*popup.ConfirmBtn);

  const OrderedMap<LootType, int> missing{
      {LootType::Trash, 12}, {LootType::Green, 5}, {LootType::Meat, 40}, {LootType::Seafood, 3}};
  popup.SetRecipeIncomplete(missing, record);
  EXPECT_FALSE(IsShown(*popup.DismissBtn));
  const std::vector<float> at = xs(4);
  // Four slots stand in an even row, 4.2 units from one to the next.
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 4.2F, 1e-4F);
  TapOn(*popup.ConfirmBtn);

  // The editor's purchase shows that the player is short, and leaves the refusal to the panel.
  panel.basket = {{{CosmeticType::Gorb_Head, SKU::Cosmetic_Head_1}}, 40, 0};
  // One gem short of the 40 that the basket costs.
  data.gems = 39;
  popup.SetBuyCosmeticsConfirm(record, false);
  EXPECT_EQ(popup.ConfirmBtn->sprite, Art().RedButton);
  TapOn(*popup.ConfirmBtn);
  // From the raided food, the recipe and the outfit. The last is a plain `Confirm` despite the red
  // button, where the boat popup gives `NoCoin`.
  EXPECT_THAT(answers, ElementsAre(PopupResponse::Confirm, PopupResponse::Confirm, PopupResponse::Confirm));
}

TEST_F(PopupTest, ATypedNameIsShownAsItWasTyped) {
  // The name holds both a markup tag and a placeholder, so it would come out changed if it were
  // read as either.
  popup.SetSellGorbConfirm(NewGorb(SKU::Gorb_0, "<size=99>{0}"), record);
  EXPECT_THAT(popup.TopDescTxt->PlainText(), HasSubstr("<size=99>{0}?"));
}

TEST_F(PopupTest, SlotsAreChestsOnlyWhileTheDailyPopupShowsThemShut) {
  popup.SetDailyRewardSmallPanel(record);
  TapOn(*popup.ItemSlots[0]);
  // The reward has no item, only an amount, and its last argument marks it as claimed.
  popup.OnDailyRewardClaimed(std::make_shared<DailyRewardItem>(nullptr, DailyRewardType::Gold, false, 30, true));
  EXPECT_EQ(popup.ItemSlots[0]->TopStackTxt->GetText(), "30");
  // The chest is open now, so this tap gives no answer.
  TapOn(*popup.ItemSlots[0]);
  popup.OnPremiumChestAdRewardHandled();
  EXPECT_TRUE(popup.IsOpen());

  // No video is to be had here.
  TapOn(*popup.ItemSlots[1]);
  EXPECT_EQ(popup.curMode, PopupMode::AdUnavailable);
  TapOn(*popup.ConfirmBtn);

  popup.SetDailyRewardSmallPanel(record);
  // The food popup reuses the slots. Neither the tap nor the late video reward may be taken for a
  // chest, although the daily popup was open just before.
  popup.SetBuyFoodStackConfirm(NewFood(SKU::Meat_0, 2), record, false);
  TapOn(*popup.ItemSlots[0]);
  popup.OnPremiumChestAdRewardHandled();
  EXPECT_THAT(answers, ElementsAre(PopupResponse::Confirm, PopupResponse::ConfirmPremium));
  EXPECT_THAT(panel.heard, IsEmpty());
}

TEST_F(PopupTest, TheWeekDrawsRewardsThatHaveNoItemSaveAClaimedGorbThatIsMissing) {
  using enum DailyRewardType;
  game.curDailyRewardsRolled.clear();
  for (const DailyRewardType type : {Food, Gorb, Cosmetic, StorageSlot, GorbSlot, FoodPlus, Gorb}) {
    // Read before the entry is added: sizes 0 to 4 make the first five days claimed and leave the
    // last two open.
    const bool claimed = game.curDailyRewardsRolled.size() < 5;
    game.curDailyRewardsRolled.push_back(std::make_shared<DailyRewardItem>(nullptr, type, false, 1, claimed));
  }
  popup.SetDailyRewardBigPanel(true, record);
  for (const ItemSlotHandler* slot : popup.ItemSlots) {
    // The day whose Gorb went missing shows nothing, and says so in the log.
    const bool missingGorb = slot->curIndex == 1;
    EXPECT_EQ(slot->ItemSlot->sprite == nullptr, missingGorb) << slot->curIndex;
  }

  TapOn(*popup.ConfirmBtn);
  popup.OnOdinsRewardClaimed(nullptr);
  // The reward has been claimed, so this second tap adds no answer and the popup stays open.
  TapOn(*popup.ConfirmBtn);
  EXPECT_THAT(answers, ElementsAre(PopupResponse::Confirm));
  EXPECT_TRUE(popup.IsOpen());
}

}  // namespace
}  // namespace brinewick
