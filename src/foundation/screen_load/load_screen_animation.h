#pragma once

#include "engine/animation/animator.h"

namespace brinewick {

/// Drives the animator of the load screen.
class LoadScreenAnimation final : public Component {
 public:
  static constexpr AnimatorParameter kLoading{"Loading"};
  static constexpr AnimatorParameter kExitAnimationEnded{"ExitAnimationEnded"};
  /// The screen needs art that has not come yet.
  static constexpr AnimatorParameter kWaitingForArt{"WaitingForArt"};

  /// The animator must last as long as this component.
  explicit LoadScreenAnimation(Animator& animator) : _animator(animator) {}

  void OnSceneLoadStarted() { _animator.SetBool(kLoading, true); }
  void OnSceneLoaded() { _animator.SetBool(kLoading, false); }
  void OnExitAnimationEnded() { _animator.SetTrigger(kExitAnimationEnded); }
  void OnArtWaiting(bool waiting) { _animator.SetBool(kWaitingForArt, waiting); }

 private:
  Animator& _animator;
};

}  // namespace brinewick
