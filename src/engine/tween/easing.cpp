/*
 * Maps progress from 0 to 1 onto an eased value, with helpers that mirror an In curve into its Out
 * and InOut forms.
 */
#include "engine/tween/easing.h"

#include "engine/math.h"

namespace brinewick {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
  constexpr float kOvershoot = 1.70158F;
  // Dips below 0 before it rises: about -0.09 at t = 0.5.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies, the second turned around: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InOutSine: return (1 - std::cos(Radians(180 * t))) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    // Holds the old value until t reaches 1, which the check above has already answered.
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace brinewick
