#pragma once

#include <cstddef>
#include <optional>

#include "engine/tween/tween.h"
#include "tutorial/steps.h"

namespace brinewick {

/// The paw that shows where to tap, and how to swipe.
class HandPointer : public Component {
 public:
  /// From the paw's pivot to the tip of its finger.
  static constexpr float kReach = 3.3f;

  /// Shows the paw at rest, or hides it.
  void SetPose(std::optional<HandPose> pose);
  void PointAt(Vec2 screenPoint) { SetPose(HandPose{screenPoint - Vec2{0, kReach}, 0}); }
  /// On the screen, with the paw at rest. None while it is hidden.
  std::optional<Vec2> Fingertip() const;

  void StartHandTouchLoop();
  void StartHandDragLoop() { PlayDragStage(0); }

 private:
  void StopHandLoop();
  void PlayDragStage(std::size_t stage);

  std::optional<HandPose> _pose;
  TweenId _handLoopID = TweenId::None;
};

}  // namespace brinewick
