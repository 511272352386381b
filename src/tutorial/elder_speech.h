#pragma once

#include <string_view>

#include "tutorial/steps.h"
#include "views/widgets.h"

namespace brinewick {

/// The elder and his text bubble, which move up and down the screen together.
class ElderSpeech : public Component {
 public:
  void Say(std::string_view words, float y, ElderPose pose);
  void FallSilent() { Show(*this, false); }
  /// Big head: he leans in from the edge, tilted, without his body. Small head: he stands beside his words.
  void SetElderBigHead(bool set);
  /// Lets a tap anywhere on the screen count as one on the bubble.
  void ListenEverywhere(bool everywhere);

  /// Its parent swells when there is something new to read.
  Node* TxtBubbleGroup = nullptr;
  /// Its node carries the bubble's button.
  SpriteRenderer* TxtBubbleBg = nullptr;
  Text* TxtBubbleTxt = nullptr;
  Node* TxtBubbleArrow = nullptr;
  Node* BubbleOrnamentsGroup = nullptr;
  Node* EldestSpriteGroup = nullptr;
  /// Holds the head and the body, and each pose places it within the group, clear of what the player looks at.
  Node* EldestFigure = nullptr;
  Node* EldestHeadGroup = nullptr;
  Node* EldestBodyGroup = nullptr;
};

}  // namespace brinewick
