/*
 * Turns pointer events into button actions: a touch arms the button, leaving it disarms it, and
 * lifting while armed acts. The action is the button's own callback or a code sent through the
 * shared `processInput`. `Start` records the colour that a release restores.
 */
#include "foundation/ui/game_button.h"

#include <utility>

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/sound/sfx_event.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr std::pair<ButtonCode, const char*> kVillageLabels[] = {
    {ButtonCode::OpenFoodStorage, "FoodBtn"},    {ButtonCode::OpenGorbStorage, "HouseBtn"},
    {ButtonCode::OpenMarket, "MarketBtn"},       {ButtonCode::OpenQuests, "QuestsBtn"},
    {ButtonCode::ShowMinigameSelect, "PlayBtn"},
};

}  // namespace

void GameButton::Start() {
  if (const Renderer* renderer = GetNode().GetRenderer()) _unpressedColor = renderer->color;
  for (const auto& [code, key] : kVillageLabels) {
    // Codes outside the table keep their label, and so does a button whose callback was set before
    // `Start`, as its code is then `custom`.
    if (code != buttonCode) continue;
    if (Text* label = GetNode().GetInChildren<Text>()) label->SetText(UiText("Village", key));
  }
}

void GameButton::CopyTo(Node& node) const { node.Add<GameButton>(buttonCode, _onClickNonCustomActionButtonSFX); }

void GameButton::OverrideCallback(std::function<void()> newCallback) {
  _customAction = std::move(newCallback);
  buttonCode = ButtonCode::custom;
  const auto* sprite = GetNode().Get<SpriteRenderer>();
  BoxCollider* collider = GetNode().GetCollider();
  if (sprite && collider) collider->size = sprite->LocalBounds().Size();
}

void GameButton::OnPointerDown(const Touch&) { SetPressed(true); }

void GameButton::OnPointerExit(const Touch&) { SetPressed(false); }

void GameButton::OnPointerUp(const Touch&) {
  // Read before the release clears it, or no press would ever count.
  const bool completed = press;
  SetPressed(false);
  if (completed) Act();
}

void GameButton::SetPressed(bool pressed) {
  // The state is stored even when colouring is off. A repeated release, such as an exit followed
  // by an up, stops here and leaves the colour alone.
  if (std::exchange(press, pressed) == pressed || !colorOnPress) return;
  if (Renderer* renderer = GetNode().GetRenderer()) renderer->color = pressed ? pressedColor : _unpressedColor;
}

void GameButton::Act() {
  if (!interactable) return OnRefusedPress.Invoke();
  // A `custom` button without a callback falls through, so it clicks and sends its code like the
  // others.
  if (buttonCode == ButtonCode::custom && _customAction) {
    // A copy, because an action often redraws its view and so binds this button anew.
    const std::function<void()> action = _customAction;
    return action();
  }
  if (_onClickNonCustomActionButtonSFX) _onClickNonCustomActionButtonSFX->Play();
  if (processInput) processInput(buttonCode);
}

void OnNonInteractableButtonClickListener::Start() {
  if (auto* button = GetNode().Get<GameButton>()) {
    button->OnRefusedPress.Add(*this, [this] { OnNonInteractableClick.Invoke(); });
  }
}

}  // namespace brinewick
