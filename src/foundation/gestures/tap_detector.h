#pragma once

#include "engine/event.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/state_machine/state_machine.h"

namespace brinewick {

/// A band across the screen, between two heights of the world.
struct ScreenMargin {
  float Top = 0;
  float Bottom = 0;
};

/// What the states of a tap detector work on.
class ITapDetectorContext {
 public:
  Event<> OnTap;

  virtual bool IsInsideTouchArea(Vec2 screenPoint) const = 0;

 protected:
  ~ITapDetectorContext() = default;
};

/// Raises `OnTap` when the first finger comes down inside a band of the screen and on no control, and then nothing
/// until every finger has left.
class TapDetector final : public Component, public ITapDetectorContext {
 public:
  explicit TapDetector(ScreenMargin touchMargins);

  ScreenMargin TouchMargins;

  bool IsInsideTouchArea(Vec2 screenPoint) const override;

 private:
  void OnCreate() override { _stateMachine.Reset(true); }
  void Update() override { _stateMachine.UpdateState(); }

  StateMachine<ITapDetectorContext> _stateMachine;
};

}  // namespace brinewick
