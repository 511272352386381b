#pragma once

#include <vector>

#include "views/widgets.h"

namespace brinewick {

/// The bar at the foot of the village, with its four buttons and the carousel's dots. It is as wide as the screen.
class VillageMenuBarHandler : public Component {
 public:
  /// Only showing is ever animated.
  void ShowBar(bool show, bool setImmediate, float delay);
  void ShowDots(int count, int current);

  SpriteRenderer* Background = nullptr;
  SpriteRenderer* BackgroundTopping = nullptr;
  /// From left to right.
  std::vector<SpriteRenderer*> buttons;

 private:
  void OnCreate() override;
  void FitToScreen();

  float _outYpos = 0;
  std::vector<SpriteRenderer*> _dots;
};

/// `parent` is the middle of the screen.
VillageMenuBarHandler& MakeVillageMenuBar(Node& parent);

}  // namespace brinewick
