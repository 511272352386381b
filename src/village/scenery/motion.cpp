#include "village/scenery/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brinewick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Runs from 0 to 1 once in every period.
float Cycle(double seconds, double period) { return static_cast<float>(std::fmod(seconds, period) / period); }
float Wave(double seconds, double period) { return std::sin(2 * kPi * Cycle(seconds, period)); }
/// 0 at both ends of a cycle and 1 in its middle.
float Arch(float cycle) { return std::sin(kPi * cycle); }
/// The progress of something that happens during the first `share` of a cycle, and then rests.
float Burst(float cycle, float share) { return std::min(cycle / share, 1.0f); }

/// A gull crosses the widest screen and is out of sight when it starts again.
PropPose Fly(double t) {
  return {.x = 56 * Cycle(t, 30) - 28, .y = 0.5f * Wave(t, 5), .scaleY = 0.8f + 0.35f * Wave(t, 0.8)};
}

PropPose Smoke(double t) {
  const float age = Cycle(t, 4.5);
  const float size = 0.4f + age;
  return {age * age + 0.15f * Wave(t, 2.25), 3.2f * age, 70 * age, size, size, 0.75f * Arch(age)};
}

PropPose Wander(double t, float wingSpan, float alpha) {
  return {.x = 1.4f * Wave(t, 11),
          .y = 0.7f * Wave(t, 4.7),
          .degrees = 15 * Wave(t, 3),
          .scaleX = wingSpan,
          .alpha = alpha};
}

/// A duck faces the way that it swims.
PropPose Paddle(double t) {
  return {.x = 1.5f * Wave(t, 16), .y = 0.05f * Wave(t, 2), .scaleX = std::clamp(8 * Wave(t + 4, 16), -1.0f, 1.0f)};
}

PropPose Leap(double t) {
  const float jump = Burst(Cycle(t, 7), 0.14f);
  return {.x = 2.4f * jump,
          .y = 1.4f * Arch(jump),
          .degrees = 60 - 120 * jump,
          .alpha = std::clamp(4 * Arch(jump), 0.0f, 1.0f)};
}

}  // namespace

PropPose PoseAt(PropMotion motion, double t) {
  switch (motion) {
    case PropMotion::Still: break;
    case PropMotion::Breathe: return {.degrees = 1.2f * Wave(t, 5.2), .scaleY = 1 + 0.022f * Wave(t, 2.6)};
    case PropMotion::Bob: return {.y = 0.12f * Wave(t, 2.8), .degrees = 2.5f * Wave(t, 3.9)};
    case PropMotion::Sway: return {.degrees = 2.5f * Wave(t, 4.4)};
    case PropMotion::Spin: return {.degrees = -360 * Cycle(t, 14)};
    case PropMotion::Drift: return {.x = 1.2f * Wave(t, 30)};
    case PropMotion::Fly: return Fly(t);
    case PropMotion::Ripple: return {.x = Cycle(t, 5) - 0.5f, .alpha = Arch(Cycle(t, 5))};
    case PropMotion::Smoke: return Smoke(t);
    case PropMotion::Flicker:
      return {.degrees = 4 * Wave(t, 0.9), .scaleX = 1 + 0.06f * Wave(t, 0.37), .scaleY = 1 + 0.1f * Wave(t, 0.53)};
    case PropMotion::Flutter: return {.degrees = 4 * Wave(t, 1.7), .scaleX = 1 + 0.1f * Wave(t, 0.9)};
    case PropMotion::Wander: return Wander(t, 0.65f + 0.35f * Wave(t, 0.3), 1);
    case PropMotion::Twinkle: return Wander(t, 1, Arch(Cycle(t, 3.1)));
    case PropMotion::Peck: return {.degrees = -38 * std::abs(Arch(2 * Burst(Cycle(t, 3.4), 0.25f)))};
    case PropMotion::Paddle: return Paddle(t);
    case PropMotion::Leap: return Leap(t);
  }
  return {};
}

}  // namespace brinewick
