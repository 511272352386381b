#include "village/village_menu_bar_handler.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "graphics/layout.h"

namespace brinewick {

void VillageMenuBarHandler::OnCreate() {
  _outYpos = GetNode().Position().y;
  Engine::Get().OnScreenResized.Add(*this, &VillageMenuBarHandler::FitToScreen);
  FitToScreen();
}

void VillageMenuBarHandler::FitToScreen() {
  const float width = Camera::ViewSize().x;
  Background->size.x = BackgroundTopping->size.x = width;
  const float share = width / static_cast<float>(buttons.size());
  float x = (share - width) / 2;
  for (SpriteRenderer* button : buttons) {
    button->size.x = share;
    button->GetNode().SetX(std::exchange(x, x + share));
  }
}

void VillageMenuBarHandler::ShowBar(bool show, bool setImmediate, float delay) {
  if (GameManager::closingApp) return;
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
