#include "minigame/contest_challenges.h"

#include "engine/render/sprite.h"
#include "views/palette.h"

namespace brinewick {
namespace {

constexpr Color kGemPink = Color::Hex(0xF0647A);

PowerSelectorMovementBehaviour BackAndForth(float speed, std::initializer_list<Keyframe> keys) {
  return {Curve(keys, WrapMode::PingPong), speed};
}

std::vector<PowerSelectorMovementBehaviour> Movements() {
  using enum Ease;
  return {
      // A steady march.
      BackAndForth(0.8f, {{0, 0}, {1, 1, Linear}}),
      // A pendulum, fastest in the middle.
      BackAndForth(0.75f, {{0, 0}, {1, 1, InOutSine}}),
      // A ball that bounces off one end.
      BackAndForth(0.75f, {{0, 0}, {1, 1, InQuad}}),
      // Three hiccups.
      BackAndForth(0.55f, {{0, 0}, {0.33f, 0.33f, InOutCubic}, {0.67f, 0.67f, InOutCubic}, {1, 1, InOutCubic}}),
      // A tipsy stagger: two steps on and one back.
      BackAndForth(0.42f, {{0, 0}, {0.3f, 0.5f}, {0.45f, 0.33f}, {0.72f, 0.78f}, {0.84f, 0.66f}, {1, 1}}),
  };
}

// A good game has some 45 hits, a dozen of them on gold: with the bonus that is about 90 gold, a day's reward.
// No zone is as narrow as the selector, which could otherwise cover it and miss.
PowerMeterLayoutProvider Layouts(Prize& beer, Prize& gold, Prize& gems) {
  return {.parentPrizeZonePadding = 0.08f,
          .childrenPrizeZonePadding = 0.025f,
          .minChildrenPrizeZoneWidth = ContestChallenges::kMeter.powerSelectorWidth,
          .parentPrizeZone = {{0.2f, 0.36f}, &beer},
          .optionalPrizeZones = {{{{0.1f, 0.14f}, &gold}, 0.4f}, {{{0.045f, 0.05f}, &gems}, 0.04f}}};
}

}  // namespace

ContestChallenges::ContestChallenges()
    : beer(1, {GetSprite("contest_mug_icon"), GetSprite("contest_medal_beer"), palette::kGrass}),
      gold(2, {GetSprite("GoldIconBig"), GetSprite("contest_medal_gold"), palette::kGold}),
      gems(1, {GetSprite("DailyGemIconNormal"), GetSprite("contest_medal_gems"), kGemPink}),
      provider(Movements(), Layouts(beer, gold, gems)) {}

}  // namespace brinewick
