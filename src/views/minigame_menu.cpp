/*
 * Opens and closes a minigame panel, limits its presses to one a frame, and builds the hall that
 * stands behind the contest. Show and Dismiss raise their event, then either fire an animator
 * trigger or switch the panel directly. MakeMinigameMenu wires the animator so that its states
 * start the fades and decide when the panel is active. That active flag is what IsShown reads, so
 * it guards showing, dismissing and presses alike.
 */
#include "views/minigame_menu.h"

#include "engine/log.h"
#include "engine/tween/tween.h"
#include "foundation/utils/log_utils.h"
#include "views/widgets.h"

namespace brinewick {
namespace {

constexpr std::string_view kLogPrefix = "MinigameMenu";

/// Where the table's middle lies; its far edge is under the drinker's chin and its foot at the frame's bottom.
constexpr float kTableY = -10.5f;
constexpr int kTableLengths = 12;
/// Below the frame, the floor goes on in the colour of the table's foot.
constexpr Color kFloor = Color::Hex(0x3D587A);
constexpr Vec2 kFloorSize{40, 12};

// Starts from the opposite end: a fade to 1 begins at opacity 0, a fade to 0 at 1. A fade that
// interrupts another therefore jumps to its own start.
void Fade(std::string_view fadeName, Node& menu, float to, float seconds, std::function<void()> onComplete) {
  SortingGroup* group = menu.GetSortingGroup();
  if (!group) {
    Log::Info("{} requires the menuGameObject to have a canvas group", fadeName);
    // With nothing to fade, the callback still runs, so a caller waiting for the end is not left
    // hanging.
    if (onComplete) onComplete();
    return;
  }
  CancelTweens(menu);
  group->opacity = 1 - to;
  TweenFade(*group, to, seconds).InRealTime().OnComplete(std::move(onComplete));
}

}  // namespace

void MinigameMenu::Show() {
  if (!_panel) return LogUtils::D(kLogPrefix, *this, "Menu game object not set. Won't show.");
  if (IsShown()) return LogUtils::D(kLogPrefix, *this, "Menu already shown. Won't show again.");
  OnShowPanel.Invoke();
  _animator ? _animator->SetTrigger(kShow) : _panel->SetActive(true);
}

// Listeners hear of it while the panel is still active. With an animator from MakeMinigameMenu,
// IsShown stays true until the fade-out has ended.
void MinigameMenu::Dismiss() {
  if (!_panel) return LogUtils::D(kLogPrefix, *this, "Menu game object not set. Won't dismiss.");
  if (!IsShown()) return LogUtils::D(kLogPrefix, *this, "Menu hidden. Won't dismiss again.");
  OnDismissPanel.Invoke();
  _animator ? _animator->SetTrigger(kHide) : _panel->SetActive(false);
}

void MinigameMenu::FilterExecution(const std::function<void()>& onClick) {
  if (_dispatchingInteraction || !IsShown()) return;
  // Set before the action runs, so a press raised from inside it is dropped. The next Update or
  // OnEnable clears it.
  _dispatchingInteraction = true;
  onClick();
}

void FadeInMinigameMenuAnimation::Run(Node& menu, std::function<void()> onComplete) const {
  Fade("FadeInMinigameMenuAnimation", menu, 1, durationSeconds, std::move(onComplete));
}

void FadeOutMinigameMenuAnimation::Run(Node& menu, std::function<void()> onComplete) const {
  Fade("FadeOutMinigameAnimation", menu, 0, durationSeconds, std::move(onComplete));
}

MinigameMenu& MakeMinigameMenu(Node& parent, std::string name, Sorting place) {
  Node& node = parent.AddChild(std::move(name));
  Node& panel = node.AddChild("Panel");
  panel.Add<SortingGroup>(place);
  panel.SetActive(false);

  // The clips switch the panel on and off, and the fades run beside them for as long.
  static const FadeInMinigameMenuAnimation kFadeIn;
  // Both fades are static because the state callbacks use them long after this function has
  // returned.
  static const FadeOutMinigameMenuAnimation kFadeOut;
  auto& animator = node.Add<Animator>();
  animator.inRealTime = true;
  const auto hidden = animator.AddState(AnimationClip().Active(panel, {{0, false}}));
  const auto opening = animator.AddState(AnimationClip(kFadeIn.durationSeconds).Active(panel, {{0, true}}),
                                         [&panel] { kFadeIn.Run(panel, {}); });
  // This clip leaves the panel's active flag alone, so the fade stays visible; the hidden state
  // switches the panel off afterwards.
  const auto closing =
      animator.AddState(AnimationClip(kFadeOut.durationSeconds), [&panel] { kFadeOut.Run(panel, {}); });
  animator.AddTransition(Animator::State::Any, opening, {Condition::Triggered(MinigameMenu::kShow)});
  animator.AddTransition(Animator::State::Any, closing, {Condition::Triggered(MinigameMenu::kHide)});
  animator.AddTransitionAtEnd(closing, hidden);
  return node.Add<MinigameMenu>(&panel, &animator);
}

std::array<Node*, 2> AddMeadHall(Node& parent, int wallOrder, int tableOrder) {
  std::array<Node*, 2> halves{};
  for (int side = 0; side < 2; ++side) {
    Node& half = AddSprite(parent, "Wall", GetSprite("contest_hall"), {}, wallOrder).GetNode();
    half.SetScale({side == 0 ? 1.F : -1.F, 1, 1});
    halves[side] = &half;
  }
  const Sprite* table = GetSprite("contest_table");
  const Vec2 length = table->bounds.Size();
  AddSprite(parent, "Table", table, {0, kTableY}, tableOrder).Tiled({length.x * kTableLengths, length.y});
  const float foot = kTableY - length.y / 2;
  // The floor's middle lies 12 / 2 = 6 units below its top edge, which overlaps the table's foot
  // by 0.05 to leave no gap.
  AddSliced(parent, "Floor", Art().SmallWhiteSquareSlicedCenterPivot, {0, foot + 0.05F - kFloorSize.y / 2}, kFloorSize,
            tableOrder, kFloor);
  return halves;
}

}  // namespace brinewick
