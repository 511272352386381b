#pragma once

#include "engine/math.h"

namespace brinewick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse with its button down. Positions are screen pixels.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 startPosition;
  Vec2 worldPosition;
};

/// Implemented by a component that hears the presses taken by the collider of its node. A press is heard from its
/// down to its up by the handler it began on, as long as that stays active and enabled.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const Touch& /*touch*/) {}
  /// The finger is no longer on the collider, something has come to cover it, or the touch was cancelled.
  virtual void OnPointerExit(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnPointerUp(const Touch& /*touch*/) {}
};

}  // namespace brinewick
