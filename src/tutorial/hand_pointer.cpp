/*
 * Places the paw and runs its looping tweens. `_handLoopID` knows only the latest tween, so
 * `SetPose`, which stops that one, must come before a loop is started.
 */
#include "tutorial/hand_pointer.h"

#include <cmath>
#include <numbers>

namespace brinewick {
namespace {

constexpr float kPressedScale = 0.9f;

Tween& ScaleTo(Node& node, float scale, float seconds) { return TweenScale(node, {scale, scale, scale}, seconds); }

struct DragStage {
  Tween& (*start)(Node&, float to, float seconds);
  float to, seconds, delay = 0;
};
/// Press, pull to the right, let go, and come back.
constexpr DragStage kDragStages[] = {
    {ScaleTo, kPressedScale, 0.2f}, {TweenMoveX, 3, 0.35f}, {ScaleTo, 1, 0.2f}, {TweenMoveX, 0.59f, 0.2f, 0.5f}};

}  // namespace

void HandPointer::SetPose(std::optional<HandPose> pose) {
  StopHandLoop();
  _pose = pose;
  GetNode().SetActive(pose.has_value());
  if (pose) GetNode().SetPosition(pose->at).SetRotation(pose->rotation);
}

std::optional<Vec2> HandPointer::Fingertip() const {
  if (!_pose) return std::nullopt;
  // The angle turns the finger to the left from straight up: at 0 the tip is 3.3 above the pivot,
  // at 90 it is 3.3 to the left, at 180 it is 3.3 below.
  const float angle = _pose->rotation * std::numbers::pi_v<float> / 180;
  return _pose->at + Vec2{-std::sin(angle), std::cos(angle)} * kReach;
}

void HandPointer::StartHandTouchLoop() {
  _handLoopID = ScaleTo(GetNode(), kPressedScale, 0.2f).WithEase(Ease::InOutQuad).WithDelay(0.1f).PingPong().Id();
}

// Each stage starts the next as it completes, and stage 3 leads back to 0. Stage 3 waits half a
// second, then returns to x 0.59, where the swipe step places the paw.
void HandPointer::PlayDragStage(std::size_t stage) {
  const auto& [start, to, seconds, delay] = kDragStages[stage];
  _handLoopID = start(GetNode(), to, seconds)
                    .WithEase(Ease::InOutQuad)
                    .WithDelay(delay)
                    .OnComplete([this, stage] { PlayDragStage((stage + 1) % std::size(kDragStages)); })
                    .Id();
}

void HandPointer::StopHandLoop() {
  CancelTween(_handLoopID);
  GetNode().SetScale(1);
}

}  // namespace brinewick
