#pragma once

#include "engine/animation/animator.h"

namespace brinewick {

/// Drives the animator of the load screen.
class LoadScreenAnimation final : public Component {
 public:
  static constexpr AnimatorParameter kLoading{"Loading"};
  static constexpr AnimatorParameter kExitAnimationEnded{"ExitAnimationEnded"};

  /// The animator must last as long as this component.
  explicit LoadScreenAnimation(Animator& animator) : _animator(animator) {}

  void OnSceneLoadStarted() { _animator.SetBool(kLoading, true); }
  void OnSceneLoaded() { _animator.SetBool(kLoading, false); }
  void OnExitAnimationEnded() { _animator.SetTrigger(kExitAnimationEnded); }

 private:
  Animator& _animator;
};

}  // namespace brinewick
