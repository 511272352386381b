#pragma once

#include <vector>

#include "engine/tween/curve.h"
#include "foundation/utils/ranged_float.h"
#include "minigame/prize.h"

namespace brinewick {

/// Which way along its curve the selector sets off with each new challenge; `Random` tosses a coin.
enum class ESamplingDirection { Forward, Reverse, Random };

/// One way for the selector to move. The curve's wrap mode decides how it turns back.
struct PowerSelectorMovementBehaviour {
  Curve powerSelectorMoveCurve;
  /// Curve positions a second.
  float curveSamplingSpeed = 1;
  ESamplingDirection curveSamplingDirection = ESamplingDirection::Random;
};

/// A stretch of the meter that pays a prize.
struct PrizeZone {
  RangedFloat range;
  Prize* prize = nullptr;

  /// Whether either end of the selector lies in the zone. A zone narrower than the selector can slip between them.
  bool IsSelectorOverlaping(float power, float selectorWidth) const;
  bool ApplyPrizeIfSelectorOverlapsPrizes(IMinigamePrizeVault& vault, float power, float selectorWidth) const;
};

/// One round: how the selector moves, and the zones, each inside the one before it.
struct PowerMeterChallenge {
  PowerSelectorMovementBehaviour movement;
  std::vector<PrizeZone> prizeZones;

  float EvaluateMoveCurve(float position) const { return movement.powerSelectorMoveCurve.Evaluate(position); }
};

/// What a zone is drawn from.
struct PrizeZoneChallenge {
  RangedFloat width{0.25f, 0.75f};
  Prize* prize = nullptr;

  float RandomWidth() const { return width.RandomValInRange(); }
};

/// A zone that only some rounds have.
struct OptionalPrizeZoneChallenge : PrizeZoneChallenge {
  float appearanceRate = 0.5f;

  bool ShouldAppear() const;
};

/// Lays nested zones out at random.
struct PowerMeterLayoutProvider {
  float parentPrizeZonePadding = 0.15f;
  float childrenPrizeZonePadding = 0.1f;
  float minChildrenPrizeZoneWidth = 0.1f;
  PrizeZoneChallenge parentPrizeZone;
  std::vector<OptionalPrizeZoneChallenge> optionalPrizeZones;

  /// The main zone comes first.
  std::vector<PrizeZone> GetNewPowerMeterLayout() const;
  /// Somewhere within the padded parent, or all of that when `width` does not fit.
  static RangedFloat GetNewPrizeZoneRange(RangedFloat parent, float width, float padding);
};

/// Where a meter gets its rounds.
class PowerMeterChallengeProvider {
 public:
  virtual ~PowerMeterChallengeProvider() = default;
  virtual PowerMeterChallenge GetNewChallenge() const = 0;
};

/// Draws a movement and a layout afresh for every round.
class SimplePowerMeterChallengeProvider final : public PowerMeterChallengeProvider {
 public:
  SimplePowerMeterChallengeProvider(std::vector<PowerSelectorMovementBehaviour> movements,
                                    PowerMeterLayoutProvider layouts)
      : _availablePowerSelectorMovements(std::move(movements)), _powerMeterLayoutProvider(std::move(layouts)) {}

  PowerMeterChallenge GetNewChallenge() const override;

 private:
  std::vector<PowerSelectorMovementBehaviour> _availablePowerSelectorMovements;
  PowerMeterLayoutProvider _powerMeterLayoutProvider;
};

}  // namespace brinewick
