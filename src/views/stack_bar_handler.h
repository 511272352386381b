#pragma once

#include <functional>

#include "views/widgets.h"

namespace brinewick {

/// The slider with which the player chooses how much of a stack to use. It only reports drags and presses: its owner
/// works out the count and answers with `SetStackFill`, so the knob snaps to whole counts.
class StackBarHandler : public Component {
 public:
  /// Makes the knob draggable.
  void SetValues();
  /// The line is centred on `barPos`; `numbersPos` is measured from there.
  void UpdateBarPosition(Vec2 barPos, Vec2 numbersPos, float barLen);
  /// `onChanged` gets how far along the line the finger is, from 0 to 1; `onButton` gets true for plus.
  void EnableStackBar(std::function<void(float)> onChanged, std::function<void(bool)> onButton);
  void SetStackFill(int curStack, int itemVal, int maxStack);
  void ClearStackBar() { SetStackFill(0, 0, 1); }

  void OnSliderDrag(Vec2 worldPoint);
  void OnStepPressed(bool plus);

  SpriteRenderer* StackLineBg = nullptr;
  SpriteRenderer* StackLineFill = nullptr;
  Node* StackSliderIcon = nullptr;
  SpriteRenderer* RestBtn = nullptr;
  SpriteRenderer* AddBtn = nullptr;
  SpriteRenderer* curStackIcon = nullptr;
  Node* NumbersGroup = nullptr;
  Text* CurStackTxt = nullptr;
  Text* CurStackSumTxt = nullptr;

 private:
  /// How far the knob can go to either side of the middle.
  float _reach = 0;
  std::function<void(float)> _playerChangedStack;
  std::function<void(bool)> _playerPressedButton;
};

/// A bar that draws as one group, at `order`. Its buttons reach 2.2 units past each end of the line, and its numbers
/// are 5.6 wide.
StackBarHandler& MakeStackBar(Node& parent, int order);

}  // namespace brinewick
