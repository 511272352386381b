/*
 * Runs a state machine over clips, one step per late update. A step first plays the current clip
 * on, which may raise its events, and then takes the first open transition, at most one a frame.
 * Parameters of every kind are kept as floats in one list, and a trigger is a value that goes back
 * to 0 when a transition uses it.
 */
#include "engine/animation/animator.h"

#include "engine/time/time.h"

namespace brinewick {

Animator::State Animator::AddState(AnimationClip clip, std::function<void()> onEnter) {
  _states.push_back({std::move(clip), std::move(onEnter)});
  return static_cast<State>(_states.size() - 1);
}

void Animator::AddTransition(State from, State to, std::vector<Condition> conditions) {
  _transitions.push_back({from, to, false, std::move(conditions)});
}

void Animator::AddTransitionAtEnd(State from, State to, std::vector<Condition> conditions) {
  _transitions.push_back({from, to, true, std::move(conditions)});
}

// A parameter that was never set is added as 0. Adding one may move the others, so the reference
// is good only until the next call.
float& Animator::Value(AnimatorParameter parameter) {
  for (auto& [name, value] : _values) {
    if (name == parameter) return value;
  }
  return _values.emplace_back(parameter, 0).second;
}

bool Animator::Holds(const Condition& condition) {
  const float value = Value(condition.parameter);
  switch (condition.test) {
    case Condition::Test::Triggered: return value != 0;
    case Condition::Test::Equal: return value == condition.operand;
    case Condition::Test::Less: return value < condition.operand;
    case Condition::Test::Greater: return value > condition.operand;
  }
  return false;
}

// A transition from `Any` is open in its own target state too, and then restarts that state.
// `_time` is not wrapped for a looping clip, so an end transition stays open after the first
// round.
bool Animator::IsOpen(const Transition& transition) {
  return (transition.from == _current || transition.from == State::Any) &&
         (!transition.atEnd || _time >= Current().clip.Length()) &&
         std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const Condition& condition) { return Holds(condition); });
}

void Animator::LateUpdate() {
  if (_states.empty()) return;
  _current == State::Any ? Enter(State{0}) : PlayTo(_time + (inRealTime ? Time::RealDelta() : Time::Delta()));
  for (const Transition& transition : _transitions) {
    // An event of the clip may have disabled and enabled the animator, which sets the state back
    // to `Any`. That is no index into `_states`, so nothing more is tried this frame.
    if (_current == State::Any || !IsOpen(transition)) continue;
    for (const Condition& condition : transition.conditions) {
      // Done before Enter, so that a trigger set again by the new state's onEnter or events is
      // kept for the next frame.
      if (condition.test == Condition::Test::Triggered) ResetTrigger(condition.parameter);
    }
    Enter(transition.to);
    return;
  }
}

void Animator::Enter(State state) {
  _current = state;
  // Below 0, so that PlayTo(0) also raises events placed at time 0.
  _time = -1;
  const StateData& entered = Current();
  PlayTo(0);
  if (entered.onEnter) entered.onEnter();
}

void Animator::PlayTo(double time) {
  const AnimationClip& clip = Current().clip;
  // The new time is stored before the events run, so a handler that asks IsPlaying gets the answer
  // for this step.
  const double before = std::exchange(_time, time);
  clip.Sample(time);
  clip.RaiseEvents(before, time);
}

Animator& Animate(Node& node, AnimationClip clip) {
  auto& animator = node.Add<Animator>();
  animator.AddState(std::move(clip));
  return animator;
}

}  // namespace brinewick
