/*
 * Fits the village's menu bar to the window, at creation and after each resize, and slides it in
 * and out.
 */
#include "village/village_menu_bar_handler.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "graphics/layout.h"

namespace brinewick {

void VillageMenuBarHandler::OnCreate() {
  // Noted before anything moves the bar, as `ShowBar` reckons both of its places from it.
  _outYpos = GetNode().Position().y;
  Engine::Get().OnScreenResized.Add(*this, &VillageMenuBarHandler::FitToScreen);
  FitToScreen();
}

void VillageMenuBarHandler::FitToScreen() {
  const Rect view = Camera::View();
  Background->size.x = BackgroundTopping->size.x = view.Size().x;
  // The wood reaches down to the window's edge, below the frame that the buttons keep to.
  const float below = std::max(0.F, -Screen::kHeightInUnits / 2 - view.min.y);
  // The top edge stays at the topping: with that at 1 and `below` at 3, the wood is 5 high,
  // centred at -1.5, and spans -4 to 1.
  Background->size.y = BackgroundTopping->GetNode().Position().y * 2 + below;
  Background->GetNode().SetY(-below / 2);
  const float width = Camera::FrameSize().x;
  const float share = width / static_cast<float>(buttons.size());
  // Five buttons in a width of 10 get 2 each, with centres from -4 to 4.
  float x = (share - width) / 2;
  for (SpriteRenderer* button : buttons) {
    button->size.x = share;
    button->GetNode().SetX(std::exchange(x, x + share));
  }
}

void VillageMenuBarHandler::ShowBar(bool show, bool setImmediate, float delay) {
  if (GameManager::closingApp) return;
  // Otherwise a delayed entrance could bring back a bar hidden since.
  CancelTweens(GetNode());
  if (show && !setImmediate) {
    TweenMoveY(GetNode(), _outYpos, 0.3f).WithEase(Ease::InOutCubic).WithDelay(delay);
  } else {
    GetNode().SetY(show ? _outYpos : _outYpos - 1.75f * Background->size.y);
  }
}

void VillageMenuBarHandler::ShowDots(int count, int current) {
  GorbTools::AddCarouselDotToParent(count, current, GetNode(), _dots, {.order = 2}, 3.2f);
}

}  // namespace brinewick
