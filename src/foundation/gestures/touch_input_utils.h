#pragma once

#include "engine/engine.h"

namespace brinewick {

/// Fingers by their id.
struct TouchInputUtils {
  static constexpr int INVALID_FINGER_ID = -100;

  /// None when that finger is not on the screen.
  static const Touch* TryFindTouchForFingerId(int fingerId) { return Engine::Get().input.FindTouch(fingerId); }
};

}  // namespace brinewick
