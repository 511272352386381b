/*
 * Builds the curtain and the four animator states that hide it, fade it in, fade it out or hold it
 * up while art is missing. Scene loads and missing art reach the LoadScreenAnimation, and the
 * transitions test its conditions. Missing art also raises the curtain directly, without waiting
 * for the animator.
 */
#include "app/load_screen_template.h"

#include "app/stay_in_view.h"
#include "engine/engine.h"
#include "foundation/screen_load/load_screen_animation.h"
#include "foundation/screen_load/screen_load_components.h"
#include "village/scenery/scenery.h"

namespace brinewick {
namespace {

constexpr Sorting kCurtain{SortingLayer::Curtain, 0};
constexpr Vec2 kShieldSize{34, 42};
constexpr float kFadeSeconds = 0.3F;

void AddStates(Animator& animator, LoadScreenAnimation& animation, SortingGroup& curtain) {
  // The inner lambda outlives this call, so it copies `shown`; the curtain is held by reference
  // and must live as long as the animator.
  const auto show = [&curtain](bool shown) { return [&curtain, shown] { curtain.GetNode().SetActive(shown); }; };
  const auto fade = [&curtain](float from, float to) {
    AnimationClip clip(kFadeSeconds);
    clip.Fade(curtain, {{0, from}, {kFadeSeconds, to}});
    return clip;
  };
  const auto hidden = animator.AddState(AnimationClip(), show(false));
  const auto entering = animator.AddState(fade(0, 1), show(true));
  // The call at the clip's last moment reports the end of the fade, and the transition from
  // leaving to hidden waits for that trigger.
  const auto leaving =
      animator.AddState(fade(1, 0).At(kFadeSeconds, [&animation] { animation.OnExitAnimationEnded(); }));
  // Up at once, since what it covers would be drawn with pieces missing.
  const auto waiting = animator.AddState(fade(1, 1), show(true));

  const Condition loading = Condition::Is(LoadScreenAnimation::kLoading, true);
  const Condition waits = Condition::Is(LoadScreenAnimation::kWaitingForArt, true);
  // Both must be off before the curtain leaves, so art that arrives while a scene is still loading
  // does not lift it.
  const std::vector<Condition> done{Condition::Is(LoadScreenAnimation::kLoading, false),
                                    Condition::Is(LoadScreenAnimation::kWaitingForArt, false)};
  animator.AddTransition(hidden, waiting, {waits});
  animator.AddTransition(entering, waiting, {waits});
  animator.AddTransition(leaving, waiting, {waits});
  animator.AddTransition(hidden, entering, {loading});
  // Waits for the clip's end: a load that is done after 0.1 seconds still gets the whole 0.3
  // second fade in before the fade out.
  animator.AddTransitionAtEnd(entering, leaving, done);
  animator.AddTransitionAtEnd(waiting, leaving, done);
  animator.AddTransition(leaving, hidden, {Condition::Triggered(LoadScreenAnimation::kExitAnimationEnded)});
  animator.AddTransition(leaving, entering, {loading});
}

/// Covers the screen in the very frame that finds its art missing, before the animator's next step.
void CoverWhileArtWaits(Node& root, LoadScreenAnimation& animation, SortingGroup& curtain) {
  Engine::Get().OnArtWaiting.Add(root, [&animation, &curtain](bool waiting) {
    animation.OnArtWaiting(waiting);
    // The end of waiting changes only the animation's state here, and the fade out is left to the
    // animator.
    if (!waiting) return;
    curtain.GetNode().SetActive(true);
    // The last fade out may have left this at 0, and an active node alone would then cover
    // nothing.
    curtain.opacity = 1;
  });
}

}  // namespace

void MakeLoadScreen(Node& parent) {
  parent.Instantiate("Loading", [](Node& root) {
    Node& curtain = root.AddChild("Curtain");
    // The tap shield sits on this node too, so it blocks taps only while the curtain is up.
    curtain.SetActive(false);
    auto& group = curtain.Add<SortingGroup>(kCurtain);
    curtain.Add<BoxCollider>(kShieldSize).sorting = kCurtain;
    BuildLoadScreen(curtain, kCurtain);

    // On the root rather than the curtain, whose node is switched off while hidden.
    auto& animator = root.Add<Animator>();
    animator.inRealTime = true;
    auto& animation = root.Add<LoadScreenAnimation>(animator);
    AddStates(animator, animation, group);
    CoverWhileArtWaits(root, animation, group);
    root.Add<StayInView>();

    auto& loads = root.Add<ScreenLoaderManagerListenerExposer>();
    loads.OnScreenLoadStart.Add(animation, &LoadScreenAnimation::OnSceneLoadStarted);
    loads.OnScreenLoadCompleted.Add(animation, &LoadScreenAnimation::OnSceneLoaded);
  });
}

}  // namespace brinewick
