/*
 * Checks the power meter with a fixed challenge instead of a drawn one, so that positions and
 * payments can be worked out by hand. The tests shape provider.challenge first and then add a
 * meter or set up a new challenge, since a meter works on the challenge it was handed. Claims pay
 * into a Purse that only adds up. One test draws 2000 challenges of the real contest and counts
 * the prizes.
 */
#include <gmock/gmock.h>

#include "minigame/contest_challenges.h"
#include "minigame/meter/power_meter_ui.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

struct Purse : IMinigamePrizeVault {
  void AddPoint(int quantity) override { points += quantity; }
  void AddGold(int quantity) override { gold += quantity; }
  void AddGem(int quantity) override { gems += quantity; }
  int points = 0, gold = 0, gems = 0;
};

/// Its selector crosses the bar in a second.
struct FixedChallenge : PowerMeterChallengeProvider {
  PowerMeterChallenge GetNewChallenge() const override { return challenge; }
  PowerMeterChallenge challenge{
      {Curve({{0, 0}, {1, 1, Ease::Linear}}, WrapMode::PingPong), 1, ESamplingDirection::Forward}, {}};
};

class PowerMeterTest : public EngineTest {
 protected:
  // The meter is given a pointer to provider, and the members below are destroyed before the base
  // class, so the scene has to go first.
  ~PowerMeterTest() override { engine.reset(); }

  PowerMeter& AddMeter(PowerMeterSettings settings = {}) { return Scene().Add<PowerMeter>(&provider, settings); }
  // FixedChallenge crosses the bar in 1 second, so one number is both the seconds moved and the
  // place reached: 0.25 is a quarter of the bar. The closing move of 0 adds no time.
  static void StartAndMoveTo(PowerMeter& meter, float power) {
    meter.SetupNewChallenge();
    meter.RestartPowerSelectorMovement();
    meter.AttemptToMovePowerSelector(power);
    meter.AttemptToMovePowerSelector(0);
  }

  BeerPoints beer{1, {.color = Color::Hex(0x00FF00)}};
  Gold gold{5};
  Gems gems;
  FixedChallenge provider;
  Purse purse;
};

TEST_F(PowerMeterTest, AZoneIsHitWhenAnEndOfTheSelectorLiesInIt) {
  // Only the two ends count, and the edges of the zone belong to it. At 0.35 with width 0.1 the
  // right end is 0.4, a hit; at 0.45 with width 0.3 the ends are 0.3 and 0.6, and the zone between
  // them is missed.
  const struct {
    float power, width;
    bool hit;
  } cases[] = {{0.45f, 0.04f, true},  {0.35f, 0.1f, true},   {0.55f, 0.1f, true},
               {0.349f, 0.1f, false}, {0.551f, 0.1f, false}, {0.45f, 0.3f, false}};
  const PrizeZone zone{{0.4f, 0.5f}, &beer};
  for (const auto& [power, width, hit] : cases) {
    EXPECT_EQ(zone.IsSelectorOverlaping(power, width), hit) << power << " " << width;
  }
}

TEST_F(PowerMeterTest, AClaimPaysEveryZoneUnderTheSelectorOnce) {
  // At 0.5 the selector lies on the beer, the gold and the zone without a prize, which is not
  // counted, so the answer is 2. A second claim on the same challenge neither pays nor answers. At
  // 0.1 only the prizeless zone is left, and that is a fail.
  provider.challenge.prizeZones = {{{0.3f, 0.9f}, &beer}, {{0.4f, 0.6f}, &gold}, {{0.8f, 0.9f}, &gems}, {{0, 1}}};
  PowerMeter& meter = AddMeter();
  std::vector<int> answers;
  meter.OnSuccess.Add([&](int count) { answers.push_back(count); });
  meter.OnFail.Add([&] { answers.push_back(0); });

  StartAndMoveTo(meter, 0.5f);
  EXPECT_TRUE(meter.ClaimPrizesOnPowerSelectorPosition(purse));
  EXPECT_FALSE(meter.ClaimPrizesOnPowerSelectorPosition(purse));
  StartAndMoveTo(meter, 0.1f);
  EXPECT_FALSE(meter.ClaimPrizesOnPowerSelectorPosition(purse));

  EXPECT_THAT(answers, testing::ElementsAre(2, 0));
  EXPECT_EQ(std::tuple(purse.points, purse.gold, purse.gems), std::tuple(1, 5, 0));
}

TEST_F(PowerMeterTest, AClampedSelectorStartsAtItsEndAndTurnsWithinTheBar) {
  provider.challenge.movement.curveSamplingDirection = ESamplingDirection::Reverse;
  PowerMeter& meter = AddMeter({.clampPowerSelectorMovementToInnerBar = true, .moveOnCreation = true});
  EXPECT_FLOAT_EQ(meter.CurrentPower(), 0.95f);
  float lowest = 1;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    lowest = std::min(lowest, meter.CurrentPower());
  }
  EXPECT_NEAR(lowest, 0.05f, 0.001f);
  EXPECT_NEAR(meter.CurrentPower(), 0.53f, 0.02f);
}

TEST_F(PowerMeterTest, ZonesShrinkToFitAndADiscardedOneIsNoParent) {
  const PowerMeterLayoutProvider layouts{
      .parentPrizeZone = {{0.75f, 0.75f}, &beer},
      .optionalPrizeZones = {{{{0.05f, 0.05f}, &gems}, 1}, {{{0.3f, 0.3f}, &gems}, 0}, {{{0.9f, 0.9f}, &gold}, 1}}};
  // Both gem zones are left out. The gold zone asks for 0.9 but must fit the beer zone of 0.15 to
  // 0.85, and gets 0.25 to 0.75, with 0.1 clear on each side.
  const std::vector<PrizeZone> zones = layouts.GetNewPowerMeterLayout();
  ASSERT_EQ(zones.size(), 2U);
  EXPECT_FLOAT_EQ(zones[0].range.MinValue(), 0.15f);
  EXPECT_FLOAT_EQ(zones[0].range.MaxValue(), 0.85f);
  EXPECT_EQ(zones[1].prize, &gold);
  EXPECT_FLOAT_EQ(zones[1].range.MinValue(), 0.25f);
  EXPECT_FLOAT_EQ(zones[1].range.MaxValue(), 0.75f);
}

TEST_F(PowerMeterTest, TheContestsZonesNestCanAllBeHitAndSeldomHoldGems) {
  const ContestChallenges contest;
  std::map<const Prize*, int> seen;
  for (int round = 0; round < 2000; ++round) {
    RangedFloat parent{0, 1};
    for (const PrizeZone& zone : contest.provider.GetNewChallenge().prizeZones) {
      ASSERT_GT(zone.range.MinValue(), parent.MinValue());
      ASSERT_LT(zone.range.MaxValue(), parent.MaxValue());
      // A zone is hit by an end of the selector, so one narrower than the selector could be
      // straddled and missed.
      ASSERT_GT(zone.range.Width(), ContestChallenges::kMeter.powerSelectorWidth);
      parent = zone.range;
      ++seen[zone.prize];
    }
  }
  EXPECT_EQ(seen[&contest.beer], 2000);
  EXPECT_NEAR(seen[&contest.gold], 800, 100);
  EXPECT_NEAR(seen[&contest.gems], 80, 40);
}

TEST_F(PowerMeterTest, TheViewFollowsTheMeterAndReusesItsZones) {
  provider.challenge.prizeZones = {{{0.5f, 1}, &beer}, {{0.6f, 0.9f}, &gold}, {{0.7f, 0.8f}, &gems}};
  PowerMeter& meter = AddMeter();
  Node& node = Scene().AddChild("View");
  const auto sprite = [](Node& parent) -> SpriteRenderer& { return AddSprite(parent, "Part", nullptr).Sliced({8, 1}); };
  const auto icon = [&]() -> PrizeUI& {
    SpriteRenderer& picture = sprite(node);
    return picture.GetNode().Add<PrizeUI>(picture, nullptr, nullptr);
  };
  const PowerMeterUI::Parts parts{sprite(node), sprite(node), icon(), icon(), [&](Node& parent) -> PrizeZoneUI& {
                                    SpriteRenderer& zone = sprite(parent);
                                    return zone.GetNode().Add<PrizeZoneUI>(zone);
                                  }};
  node.Add<PowerMeterUI>(meter, parts).SetFailColorToPrizeZones();
  EXPECT_EQ(parts.lastExtra.GetPrize(), &gems);

  // The next challenge has one zone, from 0.5 to 1. On a bar 8 wide about 0 its centre is 0.75 * 8
  // - 4 = 2 and its width 4. The other two views are kept but switched off, and the fail colour is
  // gone.
  provider.challenge.prizeZones.resize(1);
  StartAndMoveTo(meter, 0.25f);
  RunFrames();
  const auto zones = node.GetAllInChildren<PrizeZoneUI>();
  ASSERT_EQ(zones.size(), 3U);
  const SpriteRenderer& main = *zones[0]->GetNode().Get<SpriteRenderer>();
  EXPECT_FLOAT_EQ(main.GetNode().Position().x, 2);
  EXPECT_FLOAT_EQ(main.size.x, 4);
  EXPECT_EQ(main.color, beer.PrizeColor());
  EXPECT_FALSE(zones[1]->GetNode().IsActive());
  EXPECT_EQ(parts.lastExtra.GetPrize(), nullptr);
  EXPECT_FLOAT_EQ(parts.powerSelector.GetNode().Position().x, -2);
}

}  // namespace
}  // namespace brinewick
