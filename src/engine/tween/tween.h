#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/tween/curve.h"

namespace brinewick {

enum class TweenId { None };

/// A change over game time: `TweenMoveX(node, 3, 0.2F).WithEase(Ease::OutCubic).OnComplete(...).Id()`.
/// It starts from the value its target has once the delay is over, goes on while the target is inactive, and ends
/// with the target. Keep the id, not the reference.
class Tween {
 public:
  Tween& WithEase(Ease ease) { return Set(_ease, ease); }
  Tween& WithDelay(float seconds) { return Set(_delay, seconds); }
  /// Back and forth, or over and over, until it is cancelled.
  Tween& PingPong() { return Set(_wrap, WrapMode::PingPong); }
  Tween& Loop() { return Set(_wrap, WrapMode::Loop); }
  Tween& InRealTime() { return Set(_inRealTime, true); }
  /// Ends it with `owner` too, for callbacks on something that may go before the target does.
  Tween& OwnedBy(const Tracked& owner) { return Set(_owner, Handle<const Tracked>(owner)); }
  Tween& OnStart(std::function<void()> callback) { return Set(_onStart, std::move(callback)); }
  Tween& OnComplete(std::function<void()> callback) { return Set(_onComplete, std::move(callback)); }
  TweenId Id() const { return _id; }

 private:
  friend class Tweener;

  template <typename T>
  Tween& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
  bool HasEnded() const { return _ended || !_target || _owner.IsStale(); }
  void Advance();

  TweenId _id{};
  Handle<Node> _target;
  Handle<const Tracked> _owner;
  std::function<Vec3()> _read;
  std::function<void(Vec3)> _write;
  std::function<void()> _onStart;
  std::function<void()> _onComplete;
  Vec3 _from;
  Vec3 _to;
  Ease _ease = Ease::Linear;
  WrapMode _wrap = WrapMode::Clamp;
  float _duration = 0;
  float _delay = 0;
  double _elapsed = 0;
  bool _inRealTime = false;
  bool _started = false;
  bool _ended = false;
};

/// Runs all tweens.
class Tweener {
 public:
  Tween& Add(Node& target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to, float seconds);
  void Cancel(TweenId id);
  void CancelAll(const Node& target);
  bool IsRunning(TweenId id) const;
  void Advance();

 private:
  std::vector<std::unique_ptr<Tween>> _tweens;
  int _lastId = 0;
};

// Positions, scales and rotations are those relative to the parent.
Tween& TweenMove(Node& node, Vec3 to, float seconds);
Tween& TweenMoveX(Node& node, float to, float seconds);
Tween& TweenMoveY(Node& node, float to, float seconds);
Tween& TweenScale(Node& node, Vec3 to, float seconds);
Tween& TweenFade(Renderer& renderer, float toAlpha, float seconds);
Tween& TweenFade(SortingGroup& group, float toOpacity, float seconds);

/// Leaves the target as it is and does not complete. An id that is done with is ignored.
void CancelTween(TweenId id);
void CancelTweens(const Node& target);
bool IsTweening(TweenId id);

}  // namespace brinewick
