#include "app/load_screen_template.h"

#include "app/stay_in_view.h"
#include "foundation/screen_load/load_screen_animation.h"
#include "foundation/screen_load/screen_load_components.h"
#include "village/scenery/scenery.h"

namespace brinewick {
namespace {

constexpr Sorting kCurtain{SortingLayer::Curtain, 0};
constexpr Vec2 kShieldSize{34, 42};
constexpr float kFadeSeconds = 0.3F;

void AddStates(Animator& animator, LoadScreenAnimation& animation, SortingGroup& curtain) {
  const auto show = [&curtain](bool shown) { return [&curtain, shown] { curtain.GetNode().SetActive(shown); }; };
  const auto fade = [&curtain](float from, float to) {
    AnimationClip clip(kFadeSeconds);
    clip.Fade(curtain, {{0, from}, {kFadeSeconds, to}});
    return clip;
  };
  const auto hidden = animator.AddState(AnimationClip(), show(false));
  const auto entering = animator.AddState(fade(0, 1), show(true));
  const auto leaving =
      animator.AddState(fade(1, 0).At(kFadeSeconds, [&animation] { animation.OnExitAnimationEnded(); }));

  const Condition loading = Condition::Is(LoadScreenAnimation::kLoading, true);
  animator.AddTransition(hidden, entering, {loading});
  animator.AddTransitionAtEnd(entering, leaving, {Condition::Is(LoadScreenAnimation::kLoading, false)});
  animator.AddTransition(leaving, hidden, {Condition::Triggered(LoadScreenAnimation::kExitAnimationEnded)});
  animator.AddTransition(leaving, entering, {loading});
}

}  // namespace

void MakeLoadScreen(Node& parent) {
  parent.Instantiate("Loading", [](Node& root) {
    Node& curtain = root.AddChild("Curtain");
    curtain.SetActive(false);
    auto& group = curtain.Add<SortingGroup>(kCurtain);
    curtain.Add<BoxCollider>(kShieldSize).sorting = kCurtain;
    BuildLoadScreen(curtain, kCurtain);

    auto& animator = root.Add<Animator>();
    animator.inRealTime = true;
    auto& animation = root.Add<LoadScreenAnimation>(animator);
    AddStates(animator, animation, group);
    root.Add<StayInView>();

    auto& loads = root.Add<ScreenLoaderManagerListenerExposer>();
    loads.OnScreenLoadStart.Add(animation, &LoadScreenAnimation::OnSceneLoadStarted);
    loads.OnScreenLoadCompleted.Add(animation, &LoadScreenAnimation::OnSceneLoaded);
  });
}

}  // namespace brinewick
