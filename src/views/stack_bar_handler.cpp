/*
 * Turns slider drags and step presses into calls to the owner, and draws the amount that the owner
 * settles on. Input moves nothing by itself: it goes to the actions given to EnableStackBar, and
 * the knob follows when the owner calls SetStackFill. UpdateBarPosition must have run first, since
 * both directions rely on _reach.
 */
#include "views/stack_bar_handler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "foundation/utils/log_utils.h"
#include "views/item_panel_base.h"

namespace brinewick {
namespace {

constexpr float kLineHeight = 0.2f;
constexpr float kKnobInset = 0.25f;
constexpr float kButtonGap = 1.37f;

/// Sits on the knob and hands its drags to the bar.
class StackSliderDragHandler : public Component, public PointerHandler {
 public:
  explicit StackSliderDragHandler(StackBarHandler& bar) : _stackBarRef(bar) {}

  void OnDrag(const Touch& touch) override { _stackBarRef.OnSliderDrag(touch.worldPosition); }

 private:
  StackBarHandler& _stackBarRef;
};

}  // namespace

// StackSliderIcon must be set by now. Call this once, as each call adds another handler.
void StackBarHandler::SetValues() { StackSliderIcon->Add<StackSliderDragHandler>(*this); }

void StackBarHandler::UpdateBarPosition(Vec2 barPos, Vec2 numbersPos, float barLen) {
  const float end = barLen / 2;
  // Half the knob's way: for a length of 5.2 the end is 2.6 and the reach 2.35, with the buttons
  // at 3.97 on either side.
  _reach = end - kKnobInset;
  Place(*this, barPos);
  NumbersGroup->SetPosition(numbersPos);
  StackLineBg->size = {barLen, kLineHeight};
  Place(*StackLineFill, {-end, 0});
  Place(*RestBtn, {-end - kButtonGap, 0});
  Place(*AddBtn, {end + kButtonGap, 0});
  ClearStackBar();
  const float centre = StackLineBg->GetNode().WorldPosition().x;
  LogUtils::D("StackBarHandler", *this,
              fmt::format("stack bar horizontal bounds: {} {}", centre - _reach, centre + _reach));
}

void StackBarHandler::EnableStackBar(std::function<void(float)> onChanged, std::function<void(bool)> onButton) {
  _playerChangedStack = std::move(onChanged);
  _playerPressedButton = std::move(onButton);
  // Panels not named here keep the icon they find, so an owner that needs another sets it
  // afterwards.
  switch (ItemPanelBase::curMode) {
    case PanelMode::FoodStorage:
    case PanelMode::GorbStorage: curStackIcon->sprite = Art().GoldIcon; break;
    case PanelMode::FeedCrew:
    case PanelMode::FeedGorbTab: curStackIcon->sprite = Art().EnergyIcon; break;
    default: break;
  }
  ClearStackBar();
  Show(*this, true);
}

void StackBarHandler::SetStackFill(int curStack, int itemVal, int maxStack) {
  CurStackTxt->SetText(std::to_string(curStack));
  CurStackSumTxt->SetText(std::to_string(itemVal * curStack));
  // The max keeps an empty stack from dividing by zero. With a reach of 2.35, 3 of 12 give t 0.25,
  // the knob at -1.175 and a fill 1.3625 long.
  const float t = std::clamp(static_cast<float>(curStack) / static_cast<float>(std::max(maxStack, 1)), 0.f, 1.f);
  StackSliderIcon->SetPosition({std::lerp(-_reach, _reach, t), 0});
  StackLineFill->size = {std::lerp(kKnobInset, 2 * _reach, t), kLineHeight};
}

void StackBarHandler::OnSliderDrag(Vec2 worldPoint) {
  if (!_playerChangedStack) return;
  // Measured in the bar's own space, so the position and scale of its parents do not matter.
  const float x = GetNode().ToWorld().Inverse()(worldPoint).x;
  // The owner may enable the bar afresh in its answer, which replaces the action while it runs.
  const auto changed = _playerChangedStack;
  // The reverse of SetStackFill: x -1.175 gives 1.175 / 4.7 = 0.25, and a finger beyond either end
  // counts as 0 or 1.
  changed(std::clamp((x + _reach) / (2 * _reach), 0.f, 1.f));
}

void StackBarHandler::OnStepPressed(bool plus) {
  if (!_playerPressedButton) return;
  // Copied for the same reason as in OnSliderDrag.
  const auto pressed = _playerPressedButton;
  pressed(plus);
}

}  // namespace brinewick
