/*
 * Turns touches into single taps with a two-state machine: one state waits for a finger, the other
 * holds until none is down. The states carry no data, so they reach the event and the band through
 * the machine's context, which is the detector itself.
 */
#include "foundation/gestures/tap_detector.h"

#include <algorithm>

#include "engine/engine.h"

namespace brinewick {
namespace {

class WaitingForTouchTapState final : public SingleState<WaitingForTouchTapState, ITapDetectorContext> {
  void Execute(Machine& machine) const override;
};

class TouchTrackingBlockedTapState final : public SingleState<TouchTrackingBlockedTapState, ITapDetectorContext> {
  void Execute(Machine& machine) const override;
};

// A finger is still listed in the frame in which it lifts. Waiting for it to go would lose a tap in the very next one.
bool IsAnyFingerDown() {
  const auto touches = Engine::Get().input.Touches();
  return std::any_of(touches.begin(), touches.end(), [](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
  });
}

void WaitingForTouchTapState::Execute(Machine& machine) const {
  if (!IsAnyFingerDown()) return;
  const Input& input = Engine::Get().input;
  // The list has a first entry here, because at least one finger was just found down.
  const Touch touch = input.Touches().front();
  if (touch.phase == TouchPhase::Began && !input.IsPointerOverUi(touch.fingerId) &&
      machine.Context().IsInsideTouchArea(touch.position)) {
    machine.Context().OnTap.Invoke();
  }
  // Changes even when the touch was refused, so a finger that lands on a control and slides off
  // cannot tap later.
  machine.ChangeToState(TouchTrackingBlockedTapState::Instance());
}

void TouchTrackingBlockedTapState::Execute(Machine& machine) const {
  if (!IsAnyFingerDown()) machine.ChangeToState(WaitingForTouchTapState::Instance());
}

}  // namespace

TapDetector::TapDetector(ScreenMargin touchMargins)
    : TouchMargins(touchMargins), _stateMachine(*this, WaitingForTouchTapState::Instance()) {}

bool TapDetector::IsInsideTouchArea(Vec2 screenPoint) const {
  const float y = Engine::Get().ScreenToWorld(screenPoint).y;
  // Both edges are outside: from -2 to 3, a height of 2.9 passes and 3 does not.
  return TouchMargins.Bottom < y && y < TouchMargins.Top;
}

}  // namespace brinewick
