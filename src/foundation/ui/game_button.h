#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"
#include "foundation/ui/button_code.h"

namespace brinewick {

class ISFXEvent;

/// The game's tappable sprite, on a node with a `BoxCollider`. A press that ends on it runs its own action, or else
/// clicks and sends its code.
class GameButton : public Component, public PointerHandler {
 public:
  /// Where codes go. The village sets it to its `InputManager::ProcessInput`.
  static inline void (*processInput)(ButtonCode) = nullptr;
  static inline bool colorOnPress = false;
  static constexpr Color pressedColor{0.6F, 0.6F, 0.6F, 1};

  explicit GameButton(ButtonCode code = ButtonCode::None, const ISFXEvent* clickSFX = nullptr)
      : buttonCode(code), _onClickNonCustomActionButtonSFX(clickSFX) {}

  ButtonCode buttonCode;
  /// While false a press raises `OnRefusedPress` and does nothing else.
  bool interactable = true;
  Event<> OnRefusedPress;

  bool IsPressed() const { return press; }

  /// From now on a press runs `newCallback`, silently. Also fits the collider to the sprite as it is drawn now.
  void OverrideCallback(std::function<void()> newCallback);

  void OnPointerDown(const Touch& touch) override;
  void OnPointerExit(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;

 protected:
  void Start() override;
  void OnDisable() override { SetPressed(false); }
  /// The copy sends the same code, but has no action of its own.
  void CopyTo(Node& node) const override;

  bool press = false;

 private:
  void SetPressed(bool pressed);
  void Act();

  const ISFXEvent* _onClickNonCustomActionButtonSFX;
  std::function<void()> _customAction;
  Color _unpressedColor;
};

/// Tells of presses on the `GameButton` of its node while that is not interactable.
class OnNonInteractableButtonClickListener final : public Component {
 public:
  Event<> OnNonInteractableClick;

 private:
  void Start() override;
};

}  // namespace brinewick
