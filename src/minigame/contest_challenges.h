#pragma once

#include "minigame/meter/power_meter.h"

namespace brinewick {

/// The contest's prizes, and the rounds that are drawn for them.
class ContestChallenges final : public Component {
 public:
  static constexpr PowerMeterSettings kMeter{.powerSelectorWidth = 0.04f, .clampPowerSelectorMovementToInnerBar = true};

  ContestChallenges();

  BeerPoints beer;
  Gold gold;
  Gems gems;
  SimplePowerMeterChallengeProvider provider;
};

}  // namespace brinewick
