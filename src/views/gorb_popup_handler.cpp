/*
 * Runs the part of the popup that its modes share: opening, answering, and showing pictures and
 * slots. `Open` stores the caller's callback and resets the state; the helpers then fill the
 * frame. An answer either goes through `OnPlayerConfirm`, which closes the popup, or through
 * `Report`, which leaves it open.
 */
#include "views/gorb_popup_handler.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/village_screen.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/gestures/swipe_manager.h"
#include "graphics/gorb_sprite_handler.h"
#include "graphics/layout.h"
#include "views/item_slot_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

constexpr int kSlotOrder = 54;
constexpr float kGlowDegreesPerSecond = -8;
/// Bunnies stand lower, to make room for their ears.
constexpr float kBunnyDrop = 1.15f;

}  // namespace

// Opening over a popup that is still unanswered replaces its callback, which is then never called.
void GorbPopupHandler::Open(PopupMode mode, Callback callback) {
  curMode = mode;
  _confirmCallback = std::move(callback);
  _curStack = 0;
  _hasCoin = true;
  LayOut();
  Show(*this, true);
}

void GorbPopupHandler::Update() {
  Node& glow = Glow->GetNode();
  // A full turn takes 45 seconds. The remainder keeps the angle from growing without end.
  glow.SetRotation(std::fmod(glow.Rotation() + kGlowDegreesPerSecond * Time::Delta(), 360.f));
}

void GorbPopupHandler::OnConfirmPressed() {
  if (curMode == PopupMode::DailyRewardSmall) return;
  if (curMode == PopupMode::DailyRewardBig) return Report(PopupResponse::Confirm);
  // A red button still answers, with `NoCoin`, so the caller decides what follows.
  OnPlayerConfirm(_hasCoin ? PopupResponse::Confirm : PopupResponse::NoCoin);
}

void GorbPopupHandler::OnPlayerConfirm(int response) {
  // The callback is gone after the first answer, so a second press does nothing.
  if (!_confirmCallback) return;
  // Read before `_curStack` is cleared below. With 3 chosen the caller receives 3, while a
  // dismissal reaches it as `None`.
  if (curMode == PopupMode::SellFood && response != PopupResponse::Dismiss) response = _curStack;
  if (response == PopupResponse::Dismiss) response = PopupResponse::None;

  // All is put away before the caller hears, so that it is free to open the next popup.
  Show(*this, false);
  PopupIcon->sprite = nullptr;
  StackBarInstance->ClearStackBar();
  _curStack = 0;
  // Touches are released only if the back panel was up.
  if (backPanel->IsActive()) {
    backPanel->SetActive(false);
    SwipeManager::blockedTouches = false;
  }
  // The member is emptied before the call. The callback may open another popup and store a new
  // callback there, which clearing afterwards would erase.
  std::exchange(_confirmCallback, nullptr)(response);
}

void GorbPopupHandler::Report(int response) {
  // Calls a copy, because the callback may close or reopen the popup and so replace the member
  // while it runs.
  if (const Callback callback = _confirmCallback) callback(response);
}

void GorbPopupHandler::ShowIcon(const Sprite* icon) {
  PopupIcon->sprite = icon;
  Scale(*PopupIcon, 1);
}

void GorbPopupHandler::ShowGlow(Vec2 at, float scale) {
  Show(*Glow, true);
  Place(*Glow, at);
  Scale(*Glow, scale);
}

void GorbPopupHandler::ShowGorb(const GorbPtr& gorb) {
  if (RevealGorb(RaceOf(gorb->SKUcode), gorb->gorbVariant, -0.4f)) gorbSpriteHandler->SetAsGorb(gorb, false);
}

void GorbPopupHandler::ShowGorb(const GorbObject& kind, float y) {
  if (RevealGorb(kind.gorbRace, GorbVariant::None, y)) gorbSpriteHandler->SetAsGorb(kind);
}

// Returns whether the player has sighted this kind. If not, the question mark shows and the
// callers leave the figure unset.
bool GorbPopupHandler::RevealGorb(GorbRace race, GorbVariant variant, float y) {
  const bool bunny = race == GorbRace::Bunny_I || race == GorbRace::Bunny_II;
  const bool sighted = GameManager::Instance().IsGorbSighted(race, variant);
  // At the usual height of -0.4 a bunny stands at -1.55, while the glow stays at -0.4.
  Place(*gorbSpriteHandler, {0, bunny ? y - kBunnyDrop : y});
  Show(*QuestionMark, !sighted);
  ShowGlow({0, y}, 2.1f);
  return sighted;
}

void GorbPopupHandler::CheckSlotAmmout(int count) {
  while (static_cast<int>(ItemSlots.size()) < count) InstantiateSlot();
}

void GorbPopupHandler::InstantiateSlot() {
  // Taken before the slot is added, so that its number equals its place in `ItemSlots`.
  const int index = static_cast<int>(ItemSlots.size());
  ItemSlots.push_back(&MakeItemSlot(*SlotsGroup, fmt::format("Slot{}", index), kSlotOrder));
  ItemSlots.back()->SetInfo(index, false, true);
}

void GorbPopupHandler::HideSlots(int shown) {
  for (ItemSlotHandler* slot : ItemSlots) Show(*slot, slot->curIndex < shown);
}

void GorbPopupHandler::ShowSlots(int count) {
  CheckSlotAmmout(count);
  for (ItemSlotHandler* slot : ItemSlots) {
    slot->ClearSlot();
    // Slots are reused, and a tween still running would overwrite the scale and height set here.
    CancelTweens(slot->GetNode());
    Scale(*slot, 1);
    // The week of daily rewards sets its second row lower; a line stands at one height.
    slot->GetNode().SetY(0);
  }
  HideSlots(count);
}

void GorbPopupHandler::LineUpSlots(int count, float separation) {
  ShowSlots(count);
  for (int i = 0; i < count; ++i) {
    GorbTools::SetItemSlotsLine(ItemSlots[i]->GetNode(), i, count, slotLims.x, slotLims.y, separation);
  }
}

void GorbPopupHandler::SetCaption(std::string_view verb, std::string_view icon, int price) {
  ConfirmBtnTxt->SetText(fmt::format("{} {} {}", verb, icon, price));
}

void GorbPopupHandler::CheckPrice(int price, int owned) {
  // Owning exactly the price is enough. `Open` resets `_hasCoin` to true, so this check must come
  // after it.
  _hasCoin = owned >= price;
  ConfirmBtn->sprite = _hasCoin ? Art().GreenButtonWithLines : Art().RedButton;
}

void GorbPopupHandler::NotifyTutorial() {
  if (VillageScreen::isTutorialMode) OnOpenedInTutorial.Invoke();
}

}  // namespace brinewick
