/*
 * Turns a clip into a function that triggers it, and samples its end beforehand, so that a splash
 * that fades to 0 starts unseen.
 */
#include "minigame/scene/scene_parts.h"

namespace brinewick::contest {

std::function<void()> AddCue(Node& node, const AnimationClip& clip) {
  static constexpr AnimatorParameter kPlay{"Play"};
  clip.Sample(clip.Length());
  auto& animator = Animate(node, AnimationClip());
  const auto playing = animator.AddState(clip);
  animator.AddTransition(Animator::State::Any, playing, {Condition::Triggered(kPlay)});
  return [&animator] { animator.SetTrigger(kPlay); };
}

}  // namespace brinewick::contest
