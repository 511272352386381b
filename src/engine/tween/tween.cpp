/*
 * Creates tweens and steps them. Each factory function wraps one property of a target in a read
 * and a write function, and the tweener uses that pair to move the value towards its goal. All
 * values travel as Vec3, so a single float rides in x. A tween is set up through the reference
 * that Add returns; once it has ended, the next advance of the tweener erases it and that
 * reference dangles.
 */
#include "engine/tween/tween.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace brinewick {
namespace {

/// So that a tween of a whole number of frames ends on its last one, whatever the rounding.
constexpr double kTolerance = 1e-5;

template <typename Read, typename Write>
Tween& TweenFloat(Node& node, Read read, Write write, float to, float seconds) {
  return Engine::Get().tweener.Add(
      node,
      [read] {
        return Vec3{read(), 0};
      },
      [write](Vec3 value) { write(value.x); }, {to, 0}, seconds);
}

// The lambdas keep a reference to the field, while the tween only watches the node, so the field
// must live until the tween ends.
Tween& TweenField(Node& node, float& field, float to, float seconds) {
  return TweenFloat(
      node, [&field] { return field; }, [&field](float value) { field = value; }, to, seconds);
}

}  // namespace

void Tween::Advance() {
  _elapsed += _inRealTime ? Time::RealDelta() : Time::Delta();
  if (_elapsed < _delay) return;
  // Runs once, on the first advance past the delay. The start callback goes first, so the start
  // value includes what it changed. The second check keeps _read from running if the callback
  // cancelled the tween.
  if (!std::exchange(_started, true)) {
    if (_onStart) _onStart();
    if (HasEnded()) return;
    _from = _read();
  }
  // A duration of zero counts as one full lap, which avoids the division. With a duration of 2 s
  // and 2.5 s past the delay, laps is 1.25: the share is 1 for Clamp, 0.25 for Loop and 0.75 for
  // PingPong.
  const double laps = _duration > 0 ? (_elapsed - _delay + kTolerance) / _duration : 1;
  double share = std::min(laps, 1.0);
  if (_wrap == WrapMode::Loop) share = std::fmod(laps, 1);
  if (_wrap == WrapMode::PingPong) share = 1 - std::abs(std::fmod(laps, 2) - 1);
  const auto t = static_cast<float>(share);
  // Set before the callback, so that IsRunning is already false inside OnComplete.
  _ended = _wrap == WrapMode::Clamp && laps >= 1;
  _write(Lerp(_from, _to, Eased(_ease, t)));
  if (_wrap == WrapMode::Clamp && laps >= 1 && _onComplete) _onComplete();
}

Tween& Tweener::Add(Node& target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to, float seconds) {
  Tween& tween = *_tweens.emplace_back(std::make_unique<Tween>());
  // Ids start at 1, so TweenId::None never matches a tween.
  tween._id = TweenId{++_lastId};
  tween._target = target;
  tween._read = std::move(read);
  tween._write = std::move(write);
  tween._to = to;
  tween._duration = seconds;
  return tween;
}

// Only marks the tween. Erasing waits for Advance, so a callback can cancel while the tweens are
// being looped over.
void Tweener::Cancel(TweenId id) {
  for (const auto& tween : _tweens) tween->_ended |= tween->_id == id;
}

void Tweener::CancelAll(const Node& target) {
  for (const auto& tween : _tweens) tween->_ended |= tween->_target.Get() == &target;
}

bool Tweener::IsRunning(TweenId id) const {
  return std::any_of(_tweens.begin(), _tweens.end(), [id](const auto& t) { return t->_id == id && !t->HasEnded(); });
}

void Tweener::Advance() {
  // The count is taken up front, so tweens added by a callback first advance on the next call. An
  // index stays valid when the vector grows, and the tweens themselves do not move.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    if (Tween& tween = *_tweens[i]; !tween.HasEnded()) Guarded([&tween] { tween.Advance(); });
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->HasEnded(); });
}

Tween& TweenMove(Node& node, Vec3 to, float seconds) {
  return Engine::Get().tweener.Add(
      node, [&node] { return node.Position(); }, [&node](Vec3 value) { node.SetPosition(value); }, to, seconds);
}

Tween& TweenMoveX(Node& node, float to, float seconds) {
  return TweenFloat(
      node, [&node] { return node.Position().x; }, [&node](float x) { node.SetX(x); }, to, seconds);
}

Tween& TweenMoveY(Node& node, float to, float seconds) {
  return TweenFloat(
      node, [&node] { return node.Position().y; }, [&node](float y) { node.SetY(y); }, to, seconds);
}

Tween& TweenScale(Node& node, Vec3 to, float seconds) {
  return Engine::Get().tweener.Add(
      node, [&node] { return node.Scale(); }, [&node](Vec3 value) { node.SetScale(value); }, to, seconds);
}

Tween& TweenFade(Renderer& renderer, float toAlpha, float seconds) {
  return TweenField(renderer.GetNode(), renderer.color.a, toAlpha, seconds);
}

Tween& TweenFade(SortingGroup& group, float toOpacity, float seconds) {
  return TweenField(group.GetNode(), group.opacity, toOpacity, seconds);
}

void CancelTween(TweenId id) { Engine::Get().tweener.Cancel(id); }

void CancelTweens(const Node& target) { Engine::Get().tweener.CancelAll(target); }

bool IsTweening(TweenId id) { return Engine::Get().tweener.IsRunning(id); }

}  // namespace brinewick
