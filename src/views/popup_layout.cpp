#include <algorithm>

#include "foundation/gestures/swipe_manager.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/gorb_popup_handler.h"
#include "views/panel_title_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

/// One of the popup's four sizes. All but `buttonSize` and `icon` are heights.
struct Frame {
  const Sprite* GraphicsReference::*paper;
  const Sprite* GraphicsReference::*shadow;
  float paperHeight, popup, closeButton, topText, bottomText, button, slots;
  Vec2 buttonSize, icon;
};

using G = GraphicsReference;
// clang-format off
constexpr Frame kSmall  {&G::GorbPopupBgSmall,   &G::GorbPopupBgSmallShadow,   14.4f, -1.05f, -8.77f,  3.2f,  -9.9f,  -5,     -0.4f, {6.7f, 2.5f},  {0, -0.85f}};
constexpr Frame kMid    {&G::GorbPopupBgMedium,  &G::GorbPopupBgMediumShadow,  21.6f, -1.45f, -12.22f, 6.7f,  -9.7f,  -7.3f,  2.28f, {6.7f, 2.5f},  {0, 2.2f}};
constexpr Frame kBig    {&G::GorbPopupBgBig,     &G::GorbPopupBgBigShadow,     24.4f, -2.8f,  -13.62f, 7.72f, -9.9f,  -7.3f,  4.68f, {6.7f, 2.5f},  {0, 2.2f}};
constexpr Frame kXtraBig{&G::GorbPopupBgXtraBig, &G::GorbPopupBgXtraBigShadow, 25.2f, -3.35f, -14.07f, 8.2f,  -7.52f, -4.75f, 2.28f, {5.4f, 1.65f}, {0, 2.2f}};
// clang-format on
constexpr float kPaperWidth = 18.6f;

/// The waves in the lower left corner, measured from the middle of the bottom edge. The right ones mirror them.
struct Waves {
  Vec2 upper, lower;
  float upperWidth, lowerWidth;
};
constexpr Waves kNoWaves{{}, {}, 0, 0};
constexpr Waves kShortWaves{{-6.34f, 1.89f}, {}, 3.96f, 0};
constexpr Waves kLongWaves{{-5.7f, 2.4f}, {-5.04f, 1.4f}, 5.28f, 5.28f};
constexpr Waves kExtraLongWaves{{-3.96f, 2.4f}, {-3.3f, 1.4f}, 7.92f, 6.6f};

struct ModeLook {
  PopupMode mode;
  const Frame& frame;
  const Waves& waves;
  /// The mode opens over the village, where no item panel dims what lies behind.
  bool ownBackPanel = false;
};

using enum PopupMode;
constexpr ModeLook kModeLooks[] = {
    {BuyGems, kSmall, kLongWaves},
    {BuyGold, kSmall, kLongWaves},
    {SellGorb, kMid, kShortWaves},
    {TrapGorb, kMid, kShortWaves},
    {SellFood, kMid, kShortWaves},
    {BuyGorb, kMid, kShortWaves},
    {BuyFood, kSmall, kShortWaves},
    {BuyCosmetic, kSmall, kLongWaves},
    {NoGorbSpace, kXtraBig, kShortWaves},
    {NoFoodSpace, kMid, kLongWaves},
    // Its storage buttons stand where the short waves would.
    {NoFoodSpaceAtRaidClaim, kMid, kNoWaves},
    {BuyBoatSeat, kSmall, kLongWaves},
    {BuyBoat, kSmall, kLongWaves, true},
    {BuyGorbSlots, kSmall, kLongWaves},
    {BuyFoodSlots, kSmall, kLongWaves},
    {NoRaidersInactive, kSmall, kShortWaves, true},
    {GorbFullBelly, kSmall, kShortWaves},
    {BuyTrap, kSmall, kLongWaves, true},
    {NoFoodToFeed, kSmall, kNoWaves},
    {TrapRecipeIncomplete, kSmall, kShortWaves},
    {SellingLastGorb, kMid, kShortWaves},
    {DailyRewardSmall, kSmall, kExtraLongWaves, true},
    {DailyRewardBig, kBig, kLongWaves, true},
    {AdUnavailable, kSmall, kLongWaves, true},
};

const ModeLook& LookOf(PopupMode mode) {
  return *std::find_if(std::begin(kModeLooks), std::end(kModeLooks),
                       [mode](const ModeLook& look) { return look.mode == mode; });
}

}  // namespace

void GorbPopupHandler::LayOut() {
  const ModeLook& look = LookOf(curMode);
  const Frame& frame = look.frame;
  titleHandler->SetPanel(curMode);
  Place(*this, {0, frame.popup});
  PanelBg->sprite = Art().*frame.paper;
  PanelBgShadow->sprite = Art().*frame.shadow;
  for (SpriteRenderer* paper : {PanelBg, PanelBgShadow}) paper->size = {kPaperWidth, frame.paperHeight};

  Place(*DismissBtn, {-8.85f, frame.closeButton});
  Place(*TopDescTxt, {0, frame.topText});
  TopDescTxt->style.box = kTopTextBox;
  Place(*BottomDescTxt, {0, frame.bottomText});
  BottomDescTxt->style.box = kBottomTextBox;
  Place(*ConfirmBtn, {0, frame.button});
  Place(*PopupIcon, frame.icon);
  SlotsGroup->SetPosition({0, frame.slots});
  ConfirmBtn->sprite = Art().GreenButtonWithLines;
  ConfirmBtn->size = frame.buttonSize;
  ConfirmBtnTxt->color = kWhite;

  for (Text* text : {TopDescTxt, BottomDescTxt, ConfirmBtnTxt, ConfirmBtnTxtTopRow, ConfirmBtnTxtBottomRow}) {
    text->SetText("");
  }
  for (SpriteRenderer* shown : {DismissBtn, ConfirmBtn}) Show(*shown, true);
  for (SpriteRenderer* hidden : {ManageBtn, BuySlotBtn, PayWithGemsBtn, Glow}) Show(*hidden, false);
  Show(*QuestionMark, false);
  Show(*StackBarInstance, false);
  gorbSpriteHandler->ClearGorb();
  ShowIcon(nullptr);
  ShowSlots(0);
  UpdateOrnaments();

  if (look.ownBackPanel) {
    backPanel->SetActive(true);
    SwipeManager::blockedTouches = true;
  }
}

void GorbPopupHandler::UpdateOrnaments() {
  const ModeLook& look = LookOf(curMode);
  BottomWaveOrnamentsGroup->SetPosition({0, -look.frame.paperHeight / 2});
  braidsGroup->SetActive(curMode == DailyRewardBig);
  for (std::size_t i = 0; i < bottomWaves.size(); ++i) {
    const bool upper = i % 2 == 0;
    const float width = upper ? look.waves.upperWidth : look.waves.lowerWidth;
    const float mirror = i < 2 ? 1 : -1;
    const Vec2 at = upper ? look.waves.upper : look.waves.lower;
    Show(*bottomWaves[i], width > 0);
    Place(*bottomWaves[i], {at.x * mirror, at.y});
    bottomWaves[i]->GetNode().SetScale({mirror, 1});
    bottomWaves[i]->size.x = width;
  }
}

}  // namespace brinewick
