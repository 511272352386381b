#pragma once

#include <optional>
#include <span>

#include "engine/scene/node.h"
#include "minigame/meter/challenge.h"

namespace brinewick {

/// How a scene sets up its meter.
struct PowerMeterSettings {
  float powerSelectorWidth = 0.1f;
  /// Keeps the whole selector on the bar, not just its middle.
  bool clampPowerSelectorMovementToInnerBar = false;
  bool moveOnCreation = false;
};

/// A bar of prize zones with a selector that slides along it until a claim stops it. It holds only numbers.
class PowerMeter final : public Component {
 public:
  static constexpr float MIN_POWER = 0;
  static constexpr float MAX_POWER = 1;

  explicit PowerMeter(const PowerMeterChallengeProvider* challengeProvider, PowerMeterSettings settings = {})
      : _challengeProvider(challengeProvider), _settings(settings) {}

  Event<> OnPowerMeterChallengeSetup;
  Event<float> OnPowerSelectorMoveStarted;
  Event<float> OnPowerSelectorStopped;
  /// With the number of zones that paid.
  Event<int> OnSuccess;
  Event<> OnFail;

  bool IsShown() const { return GetNode().IsActive(); }
  float CurrentPower() const { return _currentPower; }
  float PowerSelectorWidth() const { return _settings.powerSelectorWidth; }
  bool IsPowerSelectorStopped() const { return _isPowerSelectorStopped; }
  /// Empty without a challenge. It lasts until the next one.
  std::span<const PrizeZone> PrizeZones() const;
  float CalculateSideMargin() const;

  void SetupNewChallenge();
  void ResetPowerSelector();
  void RestartPowerSelectorMovement();
  void StopPowerSelector();
  void AttemptToMovePowerSelector(float deltaTime);
  /// Stops the selector and pays every zone that it touches. True when any did.
  bool ClaimPrizesOnPowerSelectorPosition(IMinigamePrizeVault& vault);

 private:
  void OnCreate() override;
  // Late, so that a tap is judged against the place that the last frame showed.
  void LateUpdate() override;
  void Note(std::string_view text) const;

  const PowerMeterChallengeProvider* _challengeProvider;
  PowerMeterSettings _settings;
  std::optional<PowerMeterChallenge> _currentChallenge;
  bool _isPowerSelectorStopped = true;
  bool _isCurveSamplingDirectionForward = true;
  float _moveCurvePosition = 0;
  float _currentPower = 0;
};

}  // namespace brinewick
