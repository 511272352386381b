#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace brinewick {

/// Names a bool, int, float or trigger of an animator: `constexpr AnimatorParameter kLoading{"Loading"};`.
struct AnimatorParameter {
  constexpr explicit AnimatorParameter(std::string_view name) {
    for (const char letter : name) id = (id ^ static_cast<unsigned char>(letter)) * 16777619U;
  }
  friend constexpr bool operator==(AnimatorParameter, AnimatorParameter) = default;

  std::uint32_t id = 2166136261U;
};

/// What a transition asks of a parameter.
struct Condition {
  enum class Test { Triggered, Equal, Less, Greater };

  static constexpr Condition Triggered(AnimatorParameter trigger) { return {trigger, Test::Triggered, 0}; }
  static constexpr Condition Is(AnimatorParameter parameter, int value) {
    return {parameter, Test::Equal, static_cast<float>(value)};
  }
  static constexpr Condition Less(AnimatorParameter parameter, float limit) { return {parameter, Test::Less, limit}; }
  static constexpr Condition Greater(AnimatorParameter parameter, float limit) {
    return {parameter, Test::Greater, limit};
  }

  AnimatorParameter parameter;
  Test test;
  float operand;
};

/// Plays one clip at a time and moves between them on parameters. It starts in the first state added, and there again
/// whenever it is enabled. What a clip does not animate stays as the clips before left it.
class Animator : public Component {
 public:
  enum class State { Any = -1 };

  State AddState(AnimationClip clip, std::function<void()> onEnter = {});
  /// Taken as soon as all its conditions hold, which uses up their triggers. Transitions are tried in the order added.
  void AddTransition(State from, State to, std::vector<Condition> conditions);
  /// Taken once the clip has played through, if the conditions hold.
  void AddTransitionAtEnd(State from, State to, std::vector<Condition> conditions = {});

  void SetBool(AnimatorParameter parameter, bool value) { Value(parameter) = value ? 1 : 0; }
  void SetInteger(AnimatorParameter parameter, int value) { Value(parameter) = static_cast<float>(value); }
  void SetFloat(AnimatorParameter parameter, float value) { Value(parameter) = value; }
  void SetTrigger(AnimatorParameter trigger) { Value(trigger) = 1; }
  void ResetTrigger(AnimatorParameter trigger) { Value(trigger) = 0; }
  State CurrentState() const { return _current; }
  /// The length of the clip being played, or 0 before the first state is entered.
  float CurrentStateLength() const { return _current == State::Any ? 0 : Current().clip.Length(); }
  /// Whether the current clip has yet to play through once.
  bool IsPlaying() const { return _current != State::Any && _time < Current().clip.Length(); }

  /// Goes on while the game is paused.
  bool inRealTime = false;

 private:
  struct StateData {
    AnimationClip clip;
    std::function<void()> onEnter;
  };
  struct Transition {
    State from;
    State to;
    bool atEnd;
    std::vector<Condition> conditions;
  };

  void OnEnable() override { _current = State::Any; }
  void LateUpdate() override;

  const StateData& Current() const { return _states[static_cast<std::size_t>(_current)]; }
  float& Value(AnimatorParameter parameter);
  bool Holds(const Condition& condition);
  bool IsOpen(const Transition& transition);
  void Enter(State state);
  void PlayTo(double time);

  std::deque<StateData> _states;
  std::vector<Transition> _transitions;
  std::vector<std::pair<AnimatorParameter, float>> _values;
  /// `Any` until the first state has been entered.
  State _current = State::Any;
  double _time = 0;
};

/// Gives the node an animator that plays just this clip.
Animator& Animate(Node& node, AnimationClip clip);

}  // namespace brinewick
