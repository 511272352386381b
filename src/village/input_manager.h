#pragma once

#include "foundation/ui/game_button.h"

namespace brinewick {

/// Turns the codes of the village's buttons into actions of the village screen.
class InputManager {
 public:
  /// Does nothing while the popup or the map is open.
  static void ProcessInput(ButtonCode code);
};

/// A button that reports its code for one slot of the docks, and darkens while it is pressed.
class DockBtn final : public GameButton {
 public:
  DockBtn(ButtonCode code, int slot) : GameButton(code), slotNumber(slot) {}

  void OnPointerDown(const Touch&) override { Press(true); }
  void OnPointerExit(const Touch&) override { Press(false); }
  void OnPointerUp(const Touch&) override;

  int slotNumber;

 private:
  void Press(bool pressed);
};

}  // namespace brinewick
