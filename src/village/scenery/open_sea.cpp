#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "village/scenery/props.h"
#include "village/scenery/scenery.h"

namespace brinewick {
namespace {

using enum PropMotion;

constexpr float kHeight = Screen::kHeightInUnits;
/// Wider than the widest view, with room for the swells to drift.
constexpr float kSeaWidth = Screen::kHeightInUnits * Screen::kWidestView + 4;
/// How far past the frame's edges the sea goes on, for a taller window.
constexpr float kReach = 12;
constexpr float kSwellHeights[] = {29.5f, 22.5f, 15.5f, 9, 2, -5.5f, -13, -20, -27, -34, -41};
constexpr int kFirstPropOrder = 2;

constexpr Prop kOnTheWater[] = {
    {"ripple", {-7, 17.5f}, Ripple},
    {"ripple", {8, 12}, Ripple},
    {"ripple", {-9, 6}, Ripple},
    {"ripple", {7.5f, -3.5f}, Ripple},
    {"ripple", {-8, -8}, Ripple},
    {"ripple", {3, -16.5f}, Ripple},
    {"leaping_fish", {6.5f, -14}, Leap, 1.2f},
    {"little_longship", {0, -11.5f}, Bob, 1.1f},
    {"gull", {0, 16}, Fly, 1.2f},
    {"gull", {0, -2.5f}, Fly},
};

constexpr Vec2 kLogoPosition{0, 3.5f};
/// It rises while the black sheet fades, and so has come before the sheet has gone.
constexpr float kLogoEntranceDelay = 0.3f, kLogoEntranceSeconds = 0.6f;
constexpr float kLogoStaySeconds = 2.05f, kLogoExitSeconds = 0.35f;

/// A screenful of sea, which goes on `above` the frame's top and `below` its bottom.
Node& AddOpenSea(Node& parent, std::string name, Sorting sorting, float above, float below) {
  Node& sea = parent.AddChild(std::move(name));
  sea.Add<SortingGroup>(sorting);
  AddSprite(sea, "open_sea", Vec2{0, (above - below) / 2}).Sliced({kSeaWidth, kHeight + above + below});
  float drift = 1.2f;
  for (const float y : kSwellHeights) {
    drift = -drift;
    if (y > kHeight / 2 + above - 1 || y < -kHeight / 2 - below + 1) continue;
    Node& swell = AddSprite(sea, "sea_swell", {-drift, y}, {.order = 1}).Tiled({kSeaWidth, 3}).GetNode();
    TweenMoveX(swell, drift, 3.5f).WithEase(Ease::InOutSine).PingPong().InRealTime();
  }
  AddProps(sea, kOnTheWater, kFirstPropOrder);
  return sea;
}

}  // namespace

SpriteRenderer& BuildSeam(Node& parent, Sorting sorting) {
  return AddSprite(parent, "seam", {}, sorting).Tiled({1.6f, kHeight});
}

Node& BuildIntroSea(Node& parent, Sorting sorting) {
  // Its top edge meets the docks, so it reaches only downwards, as far as the camera that starts below it sees.
  Node& sea = AddOpenSea(parent, "IntroSea", sorting, 0, 2 * kReach);
  // The quay of the docks ends here, on piles.
  AddProp(sea, {"pier_empty", {-8.2f, kHeight / 2 + 1.1f}}, kAboveScenery);
  return sea;
}

Animator& BuildIntroLogo(Node& parent, Sorting sorting) {
  Node& node = AddSprite(parent, "logo", kLogoPosition, sorting).Scaled(0).GetNode();
  constexpr float kRisen = kLogoEntranceDelay + kLogoEntranceSeconds;
  constexpr float kGone = kLogoStaySeconds + kLogoExitSeconds;
  auto& animator = node.Add<Animator>();
  const auto rising = animator.AddState(
      AnimationClip(kRisen).Scale(node, {{0, 0}, {kLogoEntranceDelay, 0}, {kRisen, 1, Ease::OutBack}}));
  const auto showing =
      animator.AddState(AnimationClip(kGone).Scale(node, {{0, 1}, {kLogoStaySeconds, 1}, {kGone, 0, Ease::InBack}}));
  animator.AddTransitionAtEnd(rising, showing);
  return animator;
}

Node& BuildLoadScreen(Node& parent, Sorting sorting) {
  Node& sea = AddOpenSea(parent, "LoadScreen", sorting, kReach, kReach);
  AddProp(sea, {"logo", kLogoPosition, Still, 0.8f}, kAboveScenery);
  return sea;
}

}  // namespace brinewick
