/*
 * Lays the popup out for its current mode: a table row names one of four frames and one of four
 * wave patterns, and LayOut copies their numbers to the widgets. curMode must be set first, since
 * everything is looked up from it. LayOut also blanks texts and hides parts that a mode may not
 * want, so whatever a mode shows or places for itself has to come after it. UpdateOrnaments looks
 * up the same row again for the waves and braids.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/gestures/swipe_manager.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/gorb_popup_handler.h"
#include "views/panel_title_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

/// One of the popup's four sizes. A height of `kNotMoved` leaves the widget where the mode before put it.
struct Frame {
  // A pointer to the member, not the sprite itself, lets the frames be compile-time constants;
  // LayOut reads the sprite from Art() when it runs.
  const Sprite* GraphicsReference::*paper;
  const Sprite* GraphicsReference::*shadow;
  // These are y positions within the popup, except paperHeight, a size, and popup, the offset of
  // the popup itself. The close button hangs just under the paper: for kSmall the lower edge is at
  // -14.4 / 2 = -7.2 and the button at -8.77.
  float paperHeight, popup, closeButton, topText, bottomText, button, questionMark, storageButtons;
  Vec2 buttonSize, slots, icon;
};

// NaN is unequal to every number, itself included, so test for it with std::isnan and not with ==.
// Zero would not do, as it is a real position.
constexpr float kNotMoved = std::numeric_limits<float>::quiet_NaN();

using G = GraphicsReference;
// clang-format off
constexpr Frame kSmall  {&G::GorbPopupBgSmall,   &G::GorbPopupBgSmallShadow,   14.4f, -1.05f, -8.77f,  3.2f,  kNotMoved, -5,     kNotMoved, kNotMoved, {6.7f, 2.5f},  {0, 0},     {0, -0.85f}};
constexpr Frame kMid    {&G::GorbPopupBgMedium,  &G::GorbPopupBgMediumShadow,  21.6f, -1.45f, -12.22f, 6.7f,  -9.9f,     -7.3f,  -0.55f,    -8.97f,    {6.7f, 2.5f},  {0, 2.28f}, {-0.2f, 2.2f}};
constexpr Frame kBig    {&G::GorbPopupBgBig,     &G::GorbPopupBgBigShadow,     24.4f, -2.8f,  -13.62f, 7.72f, -9.9f,     -7.3f,  -0.55f,    -8.97f,    {6.7f, 2.5f},  {0, 4.68f}, {-0.2f, 2.2f}};
constexpr Frame kXtraBig{&G::GorbPopupBgXtraBig, &G::GorbPopupBgXtraBigShadow, 25.2f, -3.35f, -14.07f, 8.2f,  -7.52f,    -4.75f, 0.55f,     -10.8f,    {5.4f, 1.65f}, {0, 2.28f}, {-0.2f, 2.2f}};
// clang-format on
constexpr float kPaperWidth = 18.6f;
constexpr float kXtraBigBottomTextSize = 36;
constexpr float kCaptionSize = 48;
/// The storage buttons stand either side of the middle.
constexpr float kStorageButtonX = 3.76f;

/// Each wave's place along the bottom edge, measured from its middle, and width; a width of 0 hides it. A wave that
/// is not placed keeps its place.
struct Wave {
  Vec2 at;
  float width;
};
/// Upper left, lower left, upper right, lower right.
using Waves = std::array<Wave, 4>;
constexpr Waves kNoWaves{};
constexpr Waves kShortWaves{
    {{{-6.34f, 1.89f}, 3.95f}, {{kNotMoved, kNotMoved}, 0}, {{6.34f, 1.89f}, 3.95f}, {{kNotMoved, kNotMoved}, 0}}};
constexpr Waves kLongWaves{
    {{{-5.035f, 2.27f}, 5.27f}, {{-4.52f, 1.25f}, 5.27f}, {{5.15f, 2.27f}, 5.27f}, {{4.65f, 1.25f}, 5.27f}}};
constexpr Waves kExtraLongWaves{
    {{{-1.4f, 2.27f}, 9.22f}, {{-0.9f, 1.25f}, 9.22f}, {{1.5f, 2.27f}, 9.22f}, {{1, 1.25f}, 9.22f}}};

struct ModeLook {
  PopupMode mode;
  const Frame& frame;
  const Waves& waves;
  /// The mode opens over the village, where no item panel dims what lies behind.
  bool ownBackPanel = false;
};

using enum PopupMode;
// Each mode but None has one row, and the order is free because LookOf searches by mode. A new
// mode needs a row here before it can be laid out.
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
    {NoFoodSpaceAtRaidClaim, kMid, kShortWaves},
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
  const auto placeY = [](const Component& widget, float x, float y) {
    if (!std::isnan(y)) Place(widget, {x, y});
  };
  titleHandler->SetPanel(curMode);
  Place(*this, {0, frame.popup});
  PanelBg->sprite = Art().*frame.paper;
  PanelBgShadow->sprite = Art().*frame.shadow;
  for (SpriteRenderer* paper : {PanelBg, PanelBgShadow}) paper->size = {kPaperWidth, frame.paperHeight};

  Place(*DismissBtn, {-8.85f, frame.closeButton});
  Place(*TopDescTxt, {0, frame.topText});
  TopDescTxt->style.box = kTopTextBox;
  placeY(*BottomDescTxt, 0, frame.bottomText);
  BottomDescTxt->style.box = kBottomTextBox;
  // Comparing addresses works because ModeLook holds a reference to the frame constant, not a
  // copy.
  if (&frame == &kXtraBig) BottomDescTxt->style.size = kXtraBigBottomTextSize;
  Place(*ConfirmBtn, {0, frame.button});
  placeY(*ManageBtn, -kStorageButtonX, frame.storageButtons);
  placeY(*BuySlotBtn, kStorageButtonX, frame.storageButtons);
  placeY(*QuestionMark, 0, frame.questionMark);
  Place(*PopupIcon, frame.icon);
  // Only x is tested, so a frame that leaves the group alone must put kNotMoved there.
  if (!std::isnan(frame.slots.x)) SlotsGroup->SetPosition(frame.slots);
  ConfirmBtn->sprite = Art().GreenButtonWithLines;
  ConfirmBtn->size = frame.buttonSize;
  ConfirmBtnTxt->color = kWhite;
  ConfirmBtnTxt->style.size = kCaptionSize;

  // Modes fill in just the texts they use, so words from the mode before would stay without this.
  for (Text* text : {TopDescTxt, BottomDescTxt, ConfirmBtnTxt, ConfirmBtnTxtTopRow, ConfirmBtnTxtBottomRow}) {
    text->SetText("");
  }
  for (SpriteRenderer* shown : {DismissBtn, ConfirmBtn}) Show(*shown, true);
  for (SpriteRenderer* hidden : {ManageBtn, BuySlotBtn, PayWithGemsBtn, Glow}) Show(*hidden, false);
  Show(*QuestionMark, false);
  Show(*StackBarInstance, false);
  gorbSpriteHandler->ClearGorb();
  ShowIcon(nullptr);
  HideSlots(0);
  UpdateOrnaments();

  // Both are just switched on here; a mode without the flag leaves them as they are.
  if (look.ownBackPanel) {
    backPanel->SetActive(true);
    SwipeManager::blockedTouches = true;
  }
}

void GorbPopupHandler::UpdateOrnaments() {
  const ModeLook& look = LookOf(curMode);
  // The group's origin moves to the paper's lower edge, so one wave table fits any height: with
  // kSmall it is at -7.2, and a short wave's 1.89 puts it at -5.31.
  BottomWaveOrnamentsGroup->SetPosition({0, -look.frame.paperHeight / 2});
  braidsGroup->SetActive(curMode == DailyRewardBig);
  for (std::size_t i = 0; i < bottomWaves.size(); ++i) {
    const Wave& wave = look.waves[i];
    Show(*bottomWaves[i], wave.width > 0);
    // A wave without a place also has a width of 0, so the position it keeps is not seen.
    if (!std::isnan(wave.at.x)) Place(*bottomWaves[i], wave.at);
    bottomWaves[i]->size.x = wave.width;
  }
}

}  // namespace brinewick
