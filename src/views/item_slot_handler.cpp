/*
 * Holds the state and drawing steps that every kind of slot content shares. A slot's role, as
 * editor slot, big slot or popup slot, is kept in flags, and `ClearSlot` returns it to the empty
 * look of that role. The current layout supplies the positions for the item, bar and badge, so it
 * has to be applied before they are drawn. A tap runs the slot's own action, flips a big slot
 * between name and face, or asks the panel, which answers through `SelectSlotSuccess`.
 */
#include "views/item_slot_handler.h"

#include <array>

#include "audio/sounds.h"
#include "engine/render/sprite_mask.h"
#include "foundation/ui/game_button.h"
#include "graphics/gorb_sprite_handler.h"
#include "text/localization_manager.h"
#include "views/item_panel_base.h"

namespace brinewick {
namespace {

// Multiplied by the layout's item scale, so a Gorb in a big slot is drawn at 0.33 * 1.3 = 0.429.
constexpr float kGorbScale = 0.33f;
constexpr float kBadgeHeight = 0.75f;

// The keys are indexed by the enum's value, so their order must match `CosmeticType`; `at` throws
// for a value past the sixth key. `SkinSlotBody` occurs twice because boats look it up in another
// text section.
std::string EmptySlotLabel(CosmeticType type) {
  static constexpr std::array kKeys{"SkinSlotHead", "SkinSlotBody", "SkinSlotLegs",
                                    "SkinSlotMisc", "SkinSlotBody", "SkinSlotSail"};
  const char* key = kKeys.at(static_cast<std::size_t>(type));
  return type >= CosmeticType::Boat_Body ? UiText("EditBoat", key) : UiText("House", "Inactive", "DressMode", key);
}

}  // namespace

// clang-format off
//                                                                  background      item, scale          bar, size, font size                badge, font size
const ItemSlotHandler::Layout ItemSlotHandler::kGridLayout        {{-0.1f, 0},     {0, 0},       1,     {0, -1.67f},    {2.7f, 0.89f},  30, {-1.7f, 1.2f},  28};
const ItemSlotHandler::Layout ItemSlotHandler::kLootLayout        {{-0.1f, 0},     {0.1f, 0.3f}, 1.3f,  {0.22f, -2},    {3.2f, 1.1f},   36, {-2, 1.89f},    32};
const ItemSlotHandler::Layout ItemSlotHandler::kDayLayout         {{0, -0.2f},     {0, 0},       0.92f, {0, -1.77f},    {2.55f, 0.89f}, 24, {-1.8f, 1.3f},  28};
const ItemSlotHandler::Layout ItemSlotHandler::kChestLayout       {{-0.2f, -0.2f}, {0, 0.1f},    1.2f,  {0, -2.16f},    {4.4f, 1.1f},   36, {-2, 1.8f},     32};
const ItemSlotHandler::Layout ItemSlotHandler::kOdinLayout        {{-0.2f, -0.2f}, {0, 0},       1.3f,  {0, -3.59f},    {3.15f, 1.1f},  36, {-2, 1.8f},     32};
// Differs from `kOdinLayout` only in its wider bar, 3.75 against 3.15.
const ItemSlotHandler::Layout ItemSlotHandler::kOdinClaimedLayout {{-0.2f, -0.2f}, {0, 0},       1.3f,  {0, -3.59f},    {3.75f, 1.1f},  36, {-2, 1.8f},     32};
const ItemSlotHandler::Layout ItemSlotHandler::kShopLayout        {{-0.1f, -0.1f}, {0, 0.3f},    1,     {0.1f, -2.2f},  {2.35f, 0.89f}, 26, {-2, 1.8f},     32};
// clang-format on

void ItemSlotHandler::SetInfo(int index, bool maskGorb, bool popupSlot) {
  curIndex = index;
  // Must be set before `ClearSlot`, which reads it to decide whether to drop the action and switch
  // off taps.
  _iAmPopupSlot = popupSlot;
  if (maskGorb) ShowOnlyInsideMask(GetNode());
  ClearSlot();
}

void ItemSlotHandler::SetAsTransitionSlot() { SetTappable(false); }

// May be called again to replace the action; the label is made only the first time. The label must
// exist before the next `ClearSlot`, which writes to it in this role.
void ItemSlotHandler::SetAsEditCosmeticSlotMode(std::function<void()> action) {
  _iAmTopCosmeticSlot = true;
  _action = std::move(action);
  curType = ItemType::Misc;
  ItemSlotBg->sprite = Art().SmallSlotBg;
  if (!slotBgTxt) AddEmptyLabel();
}

void ItemSlotHandler::SetAsBigSlotLayout() {
  // The plates come first: once the flag is set, `ClearSlot` writes to the name texts and the crew
  // face.
  if (!_iAmBigSlot) AddNamePlates();
  _iAmBigSlot = true;
  ClearSlot();
}

// Puts back the default layout as well, so a caller that wants another one applies it afterwards.
// An editor slot keeps its type, background and action; a slot outside the popup keeps its action
// too.
void ItemSlotHandler::ClearSlot(CosmeticType curTopSlot, bool putRhombus) {
  ResetSpritesTransforms();
  if (_iAmTopCosmeticSlot) {
    if (curTopSlot != CosmeticType::None) slotBgTxt->SetText(EmptySlotLabel(curTopSlot));
    Show(*slotBgTxt, true);
  } else {
    curType = ItemType::None;
    ItemSlotBg->sprite = putRhombus ? Art().SlotRhombus : nullptr;
    if (putRhombus) Place(*ItemSlotBg, {0, -0.5f});
  }
  if (_iAmBigSlot) {
    ShowItemName("");
    ClaimLootBlobGorbNameTxt->SetText("");
    _crewFace->ClearGorb();
  }
  if (_iAmPopupSlot) {
    _action = nullptr;
    SetTappable(false);
  }
  gorbSpriteHandler->ClearGorb();
  ItemSlot->sprite = nullptr;
  ItemSlot->color = kWhite;
  foodRef = nullptr;
  selected = locked = false;
  Show(*RedCross, false);
  HideBar();
  HideBadge();
  SetDimmedSlot(false);
}

// Leaves `curType` alone. A slot locked straight after `ClearSlot` is still of type `None`, so its
// tap never reaches the panel.
void ItemSlotHandler::SetAsLocked() {
  foodRef = nullptr;
  locked = true;
  ItemSlotBg->sprite = Art().YellowBtn;
}

void ItemSlotHandler::OnSlotPressed() {
  if (_action) {
    // The action may redraw this slot, which drops it while it runs.
    const std::function<void()> action = _action;
    return action();
  }
  if (_iAmBigSlot) {
    // An empty name means that no crew member was set, so there is no face to turn to.
    if (!ClaimLootBlobGorbNameTxt->GetText().empty()) ShowGorbFace(!IsShown(*_crewFace));
    return SlotClickSound();
  }
  const PanelMode mode = ItemPanelBase::curMode;
  const bool inCatalog = mode == PanelMode::GorbCatalog || mode == PanelMode::FoodCatalog;
  ItemPanelBase* panel = ItemPanelBase::Current();
  // Locked slots are ignored only in the two catalogues; in other modes the panel gets the tap and
  // decides.
  if (curType == ItemType::None || (locked && inCatalog) || _iAmPopupSlot || !panel) return;
  // Passes the state being asked for. `selected` itself changes only in `SelectSlotSuccess`, so a
  // refused tap leaves the slot as it was.
  panel->OnBottomSlotSelected(curIndex, !selected);
  SlotClickSound();
}

void ItemSlotHandler::SlotClickSound() { sounds::kSlotClick.Play(); }

void ItemSlotHandler::SelectSlotSuccess() {
  selected = !selected;
  Show(*RedCross, selected);
  if (_iAmTopCosmeticSlot) return;
  const ItemPanelBase* panel = ItemPanelBase::Current();
  // A stack that is partly in the meal or recipe stays highlighted even after it is deselected.
  const bool inUse = curType == ItemType::Food && foodRef && panel && panel->IsStackChosen(*foodRef);
  ItemSlotBg->sprite = selected || inUse ? Art().SmallSlotSelectedBg : nullptr;
  QuestionMarkTxt->color = selected ? kWhite : Art().LightGrayTxt;
}

// Reads `curType`, so the type must be set before the slot is dimmed.
void ItemSlotHandler::SetDimmedSlot(bool dim) {
  Show(*FakeTransparencySprite, dim);
  const bool daily = curType == ItemType::DailyReward;
  // A day to come keeps its name legible: the veil lies under the bar.
  FakeTransparencySprite->sorting.order = daily ? BarBg->sorting.order - 1 : BarTxt->sorting.order + 1;
  FakeTransparencySprite->color = daily ? Art().TopTabBgOn.WithAlpha(127 / 255.f) : kWhite.WithAlpha(152 / 255.f);
}

void ItemSlotHandler::ResetSpritesTransforms() {
  ApplyLayout(_iAmBigSlot ? kLootLayout : kGridLayout);
  Reveal(true);
}

// Keeps a pointer to the layout, which the bar, badge and item helpers read later. Changing the
// layout does not move a bar or badge already drawn.
void ItemSlotHandler::ApplyLayout(const Layout& layout) {
  _layout = &layout;
  Place(*ItemSlotBg, layout.background);
  Place(*ItemSlot, layout.item);
  Scale(*ItemSlot, layout.itemScale);
  Place(*gorbSpriteHandler, layout.item);
  Scale(*gorbSpriteHandler, kGorbScale * layout.itemScale);
}

const Sprite* ItemSlotHandler::PlainBackground() const {
  if (_iAmBigSlot) return Art().BigSlot;
  return _iAmPopupSlot || _iAmTopCosmeticSlot ? Art().SmallSlotBg : nullptr;
}

void ItemSlotHandler::SetTappable(bool tappable) { Show(*slotButton, tappable); }

// With an icon, a cell 0.8 of the bar's height is kept at the left end and the text is centred in
// the rest. In the grid, a 2.7 by 0.89 bar keeps 0.712: the icon sits at x = -0.994, the text at
// 0.356 in a box 1.638 wide. Without an icon the text is centred on the bar.
void ItemSlotHandler::ShowBar(Color color, const Sprite* icon, std::string_view text) {
  const Vec2 centre = _layout->bar;
  const Vec2 size = _layout->barSize;
  const float iconRoom = icon ? 0.8f * size.y : 0;
  Show(*BarBg, true);
  Place(*BarBg, centre);
  BarBg->size = size;
  BarBg->color = color;
  BarIcon->sprite = icon;
  Place(*BarIcon, {centre.x - (size.x - 0.8f * size.y) / 2, centre.y});
  Scale(*BarIcon, size.y * 1.05f);
  Place(*BarTxt, {centre.x + iconRoom / 2, centre.y});
  BarTxt->style.box = {size.x - iconRoom - 0.35f, size.y};
  BarTxt->style.size = _layout->barFontSize;
  BarTxt->SetText(text);
  // White letters fade into the light green of a price or a claimed day: that bar takes ink.
  const bool light = color == Art().ItemSlotGreenBar;
  BarTxt->Tinted(light ? palette::kInk : kWhite);
  SetEdge(*BarTxt, !light);
}

void ItemSlotHandler::HideBar() {
  Show(*BarBg, false);
  BarIcon->sprite = nullptr;
  BarTxt->SetText("");
}

void ItemSlotHandler::ShowBadge(std::string_view text) {
  Show(*TopStackBg, true);
  TopStackTxt->style.size = _layout->badgeFontSize;
  TopStackTxt->SetText(text);
  // Comes last because it measures the text, which depends on the font size and string just set.
  RebuildTopStackLen();
}

void ItemSlotHandler::RebuildTopStackLen() {
  const float width = TopStackTxt->Width() + 0.6f;
  TopStackBg->size = {width, kBadgeHeight};
  // Keeps the left end fixed so that the badge grows to the right. In the grid, text 0.8 wide
  // gives a badge of 1.4 centred at x = -1, with its left end still at -1.7.
  Place(*TopStackBg, _layout->badge + Vec2{width / 2, 0});
}

// Overrides positions that `ShowBar` sets, so it has to be called after it; the next `ShowBar`
// undoes it.
void ItemSlotHandler::SetSmallPopupLayout() {
  Place(*BarBg, {0.12f, -1.53f});
  BarBg->size = {2.55f, 0.89f};
  Place(*BarIcon, {-0.73f, -1.53f});
  Scale(*BarIcon, 0.8f);
  Place(*BarTxt, {-0.265f, -1.53f});
}

void ItemSlotHandler::HideBadge() {
  Show(*TopStackBg, false);
  TopStackTxt->SetText("");
}

// `scale` is relative to the layout: 0.9 in the chest layout, at 1.2, draws the sprite at 1.08.
void ItemSlotHandler::ShowItem(const Sprite* sprite, float scale) {
  ItemSlot->sprite = sprite;
  Scale(*ItemSlot, scale * _layout->itemScale);
}

// Also turns the face away, since name and face share the slot by turns.
void ItemSlotHandler::ShowItemName(std::string_view name) {
  if (!_iAmBigSlot) return;
  ClaimLootItemNameTxt->SetText(name);
  ShowGorbFace(false);
}

// Returns its argument so that a caller can test it and draw the item only when sighted.
bool ItemSlotHandler::Reveal(bool sighted) {
  sighted ? CheckResetHidden() : SetAsHiddenObject();
  return sighted;
}

// Empties both the sprite and the Gorb view, but leaves the bar, badge and background in place.
void ItemSlotHandler::SetAsHiddenObject() {
  isHidden = true;
  Show(*QuestionMarkTxt, true);
  QuestionMarkTxt->color = Art().LightGrayTxt;
  ItemSlot->sprite = nullptr;
  gorbSpriteHandler->ClearGorb();
}

void ItemSlotHandler::CheckResetHidden() {
  isHidden = false;
  Show(*QuestionMarkTxt, false);
  QuestionMarkTxt->color = Art().LightGrayTxt;
}

}  // namespace brinewick
