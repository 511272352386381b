/*
 * Shows one seat of a boat in one of three states and passes its presses on to the item panel.
 * `ClearSlot` makes the seat empty or locked, and `SetGorbOnSlot` fills it; the presses then go by
 * `iAmLocked` and `curGorb`. `SetInfo` must come before a press on a locked or taken seat, since
 * the panel is used without a null check.
 */
#include "views/crew_slot_handler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "core/balance.h"
#include "core/catalogue.h"
#include "graphics/gorb_sprite_handler.h"
#include "text/localization_manager.h"
#include "views/item_panel_base.h"

namespace brinewick {
namespace {

/// An empty seat's paper, as the template draws it.
constexpr Vec2 kSeatSize{3.4f, 3.6f};

float EnergyFraction(const Gorb& gorb) {
  // Converted before dividing, or 3 points of 4 would give 0 instead of 0.75.
  return static_cast<float>(gorb.curEnergyPoints) / static_cast<float>(gorb.MaxEnergy());
}

bool IsFull(const Gorb& gorb) { return EnergyFraction(gorb) >= 1; }

}  // namespace

void CrewSlotHandler::SetInfo(int slot, ItemPanelBase& panelRef) {
  slotNum = slot;
  _panelRef = &panelRef;
}

void CrewSlotHandler::ClearSlot(bool setLocked) {
  iAmLocked = setLocked;
  curGorb = nullptr;
  // Both cases set every property, because a seat can change from locked to empty and nothing of
  // the old look may remain.
  GorbSlotBg->sprite = setLocked ? Art().YellowBtnWithLines : Art().SmallSlotBg;
  GorbSlotBg->drawMode = setLocked ? DrawMode::Tiled : DrawMode::Simple;
  GorbSlotBg->size = setLocked ? Vec2{3, 3} : kSeatSize;
  Place(*GorbSlotBg, setLocked ? Vec2{0, 0} : Vec2{-0.1f, -0.1f});

  SlotBgTxt->SetText(setLocked ? fmt::format("<sprite=2><size=50>{}</size>\n+1 {}", GorbTools::baseSeatsUpgradeCost,
                                             UiText("Claim", "StorageFull", "PanelBuySlotBtn"))
                               : UiText("Raid", "GorbSlot"));
  SlotBgTxt->color = setLocked ? kWhite : Art().LightGrayTxt;
  SlotBgTxt->style.size = setLocked ? 38 : 28;
  SetEdge(*SlotBgTxt, setLocked);
  Show(*SlotBgTxt, true);

  GorbNameTxt->SetText("");
  GorbSprite->ClearGorb();
  ShowEnergy(0);
  FeedItemsGroup->SetActive(false);
  Show(*RedCross, false);
}

// Neither unlocks the seat nor restores its paper, so a locked seat needs `ClearSlot(false)`
// first. Bar and button show the energy of this moment; call again after feeding.
void CrewSlotHandler::SetGorbOnSlot(const GorbPtr& gorb) {
  curGorb = gorb;
  GorbNameTxt->SetText(Literal(gorb->itemName));
  GorbSprite->SetAsGorb(gorb, false);
  ShowEnergy(EnergyFraction(*gorb));

  const bool full = IsFull(*gorb);
  FeedBtn->color = kWhite.WithAlpha(full ? 0.4f : 1);
  FeedBtnArrow->color = kWhite.WithAlpha(full ? 0.4f : 1);
  FeedBtnTxt->color = kWhite.WithAlpha(full ? 0.8f : 1);
  FeedBtnTxt->SetText(full ? UiText("House", "Inactive", "FeedMode", "PanelFullBtn") : UiText("Generic", "FeedBtn"));

  FeedItemsGroup->SetActive(true);
  Show(*RedCross, true);
  Show(*SlotBgTxt, false);
}

void CrewSlotHandler::ShowEnergy(float fraction) {
  // An empty bar is still 0.65 wide, and a half-full one 1.685. Fractions outside 0 to 1 are
  // clamped for the width, but not for the colour.
  EnergyBarFill->size = {std::lerp(0.65f, 2.72f, std::clamp(fraction, 0.f, 1.f)), 0.66f};
  EnergyBarFill->color = Art().GetFeedBarColorForFillPercent(fraction);
}

void CrewSlotHandler::OnCrewSlotPressed() {
  if (iAmLocked) {
    ButtonClickSound(true);
    _panelRef->OnLockedBoatSlotSelected();
  } else if (curGorb) {
    SlotClickSound();
    _panelRef->OnCrewSlotSelected(slotNum);
  } else {
    ButtonClickSound(false);
  }
}

void CrewSlotHandler::FeedBtnPressed() {
  // Energy is read afresh, not taken from the button's look. A full Gorb's button is only faded
  // and can still be pressed, with no more than a sound.
  const bool hungry = curGorb && !IsFull(*curGorb);
  ButtonClickSound(hungry);
  if (hungry) _panelRef->OnFeedCrewSelected(slotNum, curGorb);
}

void CrewSlotHandler::ButtonClickSound(bool interactable) { sounds::ButtonClick(interactable).Play(); }

void CrewSlotHandler::SlotClickSound() { sounds::kSlotClick.Play(); }

}  // namespace brinewick
