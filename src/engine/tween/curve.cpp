/*
 * Evaluates a curve by folding the time as its wrap mode asks, then easing between the keys on
 * either side.
 */
#include "engine/tween/curve.h"

#include "engine/math.h"

namespace brinewick {
namespace {

float Repeat(float time, float period) { return time - std::floor(time / period) * period; }

float Wrapped(float time, float length, WrapMode wrap) {
  if (wrap == WrapMode::Clamp || length <= 0) return time;
  // PingPong folds a doubled period: with length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
  return wrap == WrapMode::Loop ? Repeat(time, length) : length - std::abs(Repeat(time, 2 * length) - length);
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  time = start + Wrapped(time - start, EndTime() - start, wrap);
  // Strictly later, so that keys sharing a time never lead to a division by zero.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace brinewick
