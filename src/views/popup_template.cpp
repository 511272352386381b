/*
 * Builds the popup's node tree once and hands its parts to GorbPopupHandler. MakePopup starts with
 * an inactive node and adds paper, then content, then buttons. Many sprites, sizes and places are
 * left blank here, because LayOut fills them in for each mode. Presses travel from the buttons to
 * OnPlayerConfirm with a fixed PopupResponse, apart from the main button, which goes through
 * OnConfirmPressed.
 */
#include "ads/ad_unit_constants.h"
#include "ads/video/video_ad_loader_and_player.h"
#include "views/buttons.h"
#include "views/gorb_popup_handler.h"
#include "views/panel_title_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

/// Above the item panel, also while that has raised its back panel.
constexpr int kPopupOrder = 50;

/// The waves on the right are drawn a little narrower than those they mirror.
constexpr float kRightWaveScale = 0.94f;
/// Within the banner, over its scroll.
constexpr int kTopWaveOrder = 2;

// Values left out count up from the one before: shadow 47, paper 48, ornaments 49, text 53.
enum Order { kBack = 46, kShadow, kPaper, kOrnament, kContent = 52, kText, kTitle = 55, kButton = 58 };

void AddPaper(GorbPopupHandler& popup, Node& node) {
  AddShield(node, "Shield", kBack);
  popup.backPanel = &AddBackdrop(node, "BackPanel", kBack).GetNode();
  popup.backPanel->SetActive(false);
  popup.PanelBgShadow = &AddSliced(node, "PanelBgShadow", nullptr, {-0.1f, -0.3f}, {1, 1}, kShadow);
  popup.PanelBg = &AddSliced(node, "PanelBg", nullptr, {}, {1, 1}, kPaper);
  popup.titleHandler = &MakePanelTitle(node);
  popup.titleHandler->SetSortOrder(kTitle);

  // The title has to exist by now, as the top waves become children of its node.
  popup.SetOrnaments();
  popup.braidsGroup = &node.AddChild("Braids");
  // Each side's braid runs up from its lower end.
  for (const float side : {-1.f, 1.f}) AddBraid(*popup.braidsGroup, "Braid", {side * 7.6f, -8.3f}, 15, 90, kOrnament);
}

void AddContent(GorbPopupHandler& popup, Node& node) {
  popup.Glow = &AddSprite(node, "Glow", GetSprite("Sunburst"), {}, kOrnament);
  popup.PopupIcon = &AddSprite(node, "PopupIcon", nullptr, {}, kContent);
  popup.gorbSpriteHandler = &AddGorbView(node, {}, 1, kContent);
  popup.QuestionMark =
      &AddLabel(node, "QuestionMark", "?", {}, {7, 9}, kContent, {.size = 340, .color = palette::kMoss});
  popup.TopDescTxt = &AddLabel(node, "TopDescTxt", "", {}, GorbPopupHandler::kTopTextBox, kText, {.size = 44});
  popup.BottomDescTxt =
      &AddLabel(node, "BottomDescTxt", "", {}, GorbPopupHandler::kBottomTextBox, kText, {.color = palette::kMoss});
  popup.SlotsGroup = &node.AddChild("Slots");
  popup.StackBarInstance = &MakeStackBar(node, kText);
  popup.StackBarInstance->SetValues();
  // LayOut does not place the bar, so its geometry is set once here, for all modes.
  popup.StackBarInstance->UpdateBarPosition({0, -4.6f}, {-0.29f, 2.09f}, 5.2f);
}

void AddButtons(GorbPopupHandler& popup, Node& node) {
  // Only the close button clicks; the others answer in silence.
  const auto answer = [&popup](int response) -> ButtonAction {
    // The response is copied, because the action runs after answer has returned. The popup is held
    // by reference and must live as long as its buttons.
    return [&popup, response] { popup.OnPlayerConfirm(response); };
  };
  // The caption parameter is a reference to a pointer, so each call stores the new button's text
  // straight in the popup's member.
  const auto add = [&](const char* name, ButtonFace face, Vec2 size, int response, Text*& caption) {
    const Button button = AddTextButton(node, name, face, "", {}, size, kButton, answer(response), 42);
    caption = button.caption;
    return button.face;
  };
  popup.DismissBtn =
      AddRoundButton(node, "DismissBtn", Glyph::Cross, {}, kButton, Clicking(answer(PopupResponse::Dismiss))).face;
  popup.ManageBtn = add("ManageBtn", ButtonFace::Blue, {6.7f, 2.1f}, PopupResponse::Manage, popup.ManageBtnTxt);
  popup.BuySlotBtn = add("BuySlotBtn", ButtonFace::Yellow, {6.7f, 2.1f}, PopupResponse::BuySlot, popup.BuySlotBtnTxt);
  popup.PayWithGemsBtn =
      add("PayWithGemsBtn", ButtonFace::Yellow, {6.7f, 2.5f}, PopupResponse::PayWithGems, popup.PayWithGemsBtnTxt);
  // LayOut does not place this button either. It stands opposite the -4.15 to which
  // SetNoFoodToFeedGorb moves the main button.
  Place(*popup.PayWithGemsBtn, {4.15f, -5});

  // The answer is not fixed here, since a press may mean Confirm, NoCoin or, in a food sale, an
  // amount.
  const TwoPriceButton confirm =
      AddTwoPriceButton(node, "ConfirmBtn", {}, {6.7f, 2.5f}, kButton, [&popup] { popup.OnConfirmPressed(); });
  popup.ConfirmBtn = confirm.face;
  popup.ConfirmBtnTxt = confirm.caption;
  popup.ConfirmBtnTxtTopRow = confirm.goldRow;
  popup.ConfirmBtnTxtBottomRow = confirm.gemRow;
}

}  // namespace

void GorbPopupHandler::SetOrnaments() {
  for (const float side : {-1.f, 1.f}) {
    Node& topWave = AddWave(titleHandler->GetNode(), "TopWave", {side * 6.32f, -1.55f}, 3.96f, kTopWaveOrder).GetNode();
    // The negative x scale mirrors the wave, and 0.94 brings its width from 3.96 to about 3.72.
    if (side > 0) topWave.SetScale({-kRightWaveScale, 1});
  }
  BottomWaveOrnamentsGroup = &GetNode().AddChild("BottomWaves");
  // Made in the order of Waves, both left ones before both right ones, because UpdateOrnaments
  // matches them by index.
  for (std::size_t i = 0; i < bottomWaves.size(); ++i) {
    bottomWaves[i] = &AddWave(*BottomWaveOrnamentsGroup, "Wave", {}, 1, kOrnament);
    // The two on the right are the left ones turned round.
    if (i >= 2) bottomWaves[i]->GetNode().SetScale({-kRightWaveScale, 1});
  }
}

GorbPopupHandler& MakePopup(Node& parent) {
  Node& node = AddSortedGroup(parent, "Popup", {}, kPopupOrder, SortingLayer::Panel);
  node.SetActive(false);
  auto& popup = node.Add<GorbPopupHandler>();
  AddPaper(popup, node);
  AddContent(popup, node);
  AddButtons(popup, node);
  // The handler keeps a reference to the popup, so the popup must live as long as the handler can
  // be called.
  VideoAdLoaderAndPlayer::SetRewardHandler(AdUnitConstants::AD_UNIT_ID_PREMIUM_CHEST, popup,
                                           [&popup] { popup.OnPremiumChestAdRewardHandled(); });
  return popup;
}

}  // namespace brinewick
