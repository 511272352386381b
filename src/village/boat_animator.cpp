/*
 * Sets up the state machine behind a boat's motion. It bobs in a loop until the trigger sends it
 * to a state with an empty clip, which draws a number; that number selects one of two departure
 * clips, and the end of either leads back to bobbing.
 */
#include "village/boat_animator.h"

#include "engine/host.h"
#include "engine/scene/node.h"

namespace brinewick {
namespace {

constexpr AnimatorParameter kDepartureState{"Boat Departure State"};
constexpr Ease kSwell = Ease::InOutSine;

// The number must match one of those given to the departures in `AddBoatAnimator`, so a longer
// list needs a wider range.
void SetBoatDepartureState(Animator& animator) { animator.SetInteger(kDepartureState, Host::Get().random.Range(0, 2)); }

AnimationClip Bobbing(Node& boat) {
  // Both curves end where they begin, at 0, so the loop closes without a jump.
  return AnimationClip(3.6f)
      .Looping()
      .MoveY(boat, {{0, 0}, {1.8f, -0.22f, kSwell}, {3.6f, 0, kSwell}})
      .Rotate(boat, {{0, 0}, {0.9f, 0.9f, Ease::OutQuad}, {2.7f, -0.9f, kSwell}, {3.6f, 0, Ease::InQuad}});
}

AnimationClip RearingUp(Node& boat) {
  return AnimationClip(3)
      .MoveY(boat, {{0, 0}, {0.7f, -0.2f, kSwell}, {3, 0, kSwell}})
      .Rotate(boat, {{0, 0}, {0.7f, 5, kSwell}, {1.9f, -2, kSwell}, {3, 0, kSwell}});
}

AnimationClip Rowing(Node& boat) {
  return AnimationClip(3)
      .MoveY(boat, {{0, 0}, {0.5f, -0.35f, kSwell}, {1, 0, kSwell}, {1.5f, -0.35f, kSwell}, {3, 0, kSwell}})
      .Rotate(boat, {{0, 0}, {0.5f, -2, kSwell}, {1, 2, kSwell}, {1.5f, -2, kSwell}, {2, 2, kSwell}, {3, 0, kSwell}});
}

}  // namespace

Animator& AddBoatAnimator(Node& boat) {
  auto& animator = boat.Add<Animator>();
  const auto moored = animator.AddState(Bobbing(boat));
  const auto castingOff = animator.AddState(AnimationClip(), [&animator] { SetBoatDepartureState(animator); });
  animator.AddTransition(Animator::State::Any, castingOff, {Condition::Triggered(kBoatDeparts)});
  // Counts up with the list, so `RearingUp` answers to 0 and `Rowing` to 1.
  int way = 0;
  for (const auto& departure : {RearingUp, Rowing}) {
    const auto departing = animator.AddState(departure(boat));
    animator.AddTransition(castingOff, departing, {Condition::Is(kDepartureState, way++)});
    animator.AddTransitionAtEnd(departing, moored);
  }
  return animator;
}

}  // namespace brinewick
