/*
 * Moves a selector along a bar by sampling the challenge's curve, and pays the zones it touches
 * when it is claimed. A new challenge leaves the selector stopped at one end; a restart sets it
 * going, LateUpdate advances it, and a claim stops it again. Views follow through the events.
 */
#include "minigame/meter/power_meter.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/time/time.h"
#include "foundation/utils/log_utils.h"

namespace brinewick {

void PowerMeter::OnCreate() {
  SetupNewChallenge();
  if (_settings.moveOnCreation) RestartPowerSelectorMovement();
}

void PowerMeter::LateUpdate() { AttemptToMovePowerSelector(Time::Delta()); }

void PowerMeter::Note(std::string_view text) const { LogUtils::D("PowerMeter", *this, text); }

std::span<const PrizeZone> PowerMeter::PrizeZones() const {
  if (!_currentChallenge) return {};
  return _currentChallenge->prizeZones;
}

// With a width of 0.04 the margin is 0.02, so the middle travels from 0.02 to 0.98 and the edges
// just reach 0 and 1.
float PowerMeter::CalculateSideMargin() const {
  return _settings.clampPowerSelectorMovementToInnerBar ? PowerSelectorWidth() / 2 : 0;
}

void PowerMeter::SetupNewChallenge() {
  if (!_challengeProvider) return Note("Challenge provider not set. Won't setup.");
  _currentChallenge = _challengeProvider->GetNewChallenge();
  // Stopping comes before the reset, so that listeners hear the place where the selector really
  // was, and after the new challenge is stored, as both calls do nothing without one.
  StopPowerSelector();
  ResetPowerSelector();
  // Starts the curve near the end the selector leaves from: with a margin of 0.02, at 0.02 going
  // forward and at 0.98 in reverse.
  _moveCurvePosition = _currentPower;
  OnPowerMeterChallengeSetup.Invoke();
}

// Leaves the curve position alone. On a moving selector the next step would overwrite the power
// set here, so SetupNewChallenge sets both.
void PowerMeter::ResetPowerSelector() {
  if (!_currentChallenge) return Note("Challenge not set. Won't reset power selector.");
  const ESamplingDirection direction = _currentChallenge->movement.curveSamplingDirection;
  _isCurveSamplingDirectionForward = direction == ESamplingDirection::Random ? Host::Get().random.Value() > 0.5f
                                                                             : direction == ESamplingDirection::Forward;
  const float margin = CalculateSideMargin();
  _currentPower = _isCurveSamplingDirectionForward ? MIN_POWER + margin : MAX_POWER - margin;
}

// Carries on from the present curve position and does not rewind.
void PowerMeter::RestartPowerSelectorMovement() {
  if (!_currentChallenge) return Note("Challenge not set. Won't start power selector movement.");
  _isPowerSelectorStopped = false;
  OnPowerSelectorMoveStarted.Invoke(_currentPower);
}

void PowerMeter::StopPowerSelector() {
  if (!_currentChallenge) return Note("Challenge not set. Won't stop power selector movement.");
  if (_isPowerSelectorStopped) return Note("Power selector has already been stopped.");
  _isPowerSelectorStopped = true;
  OnPowerSelectorStopped.Invoke(_currentPower);
}

void PowerMeter::AttemptToMovePowerSelector(float deltaTime) {
  if (!_currentChallenge || _isPowerSelectorStopped) return;
  // Clamped so that a curve that overshoots cannot push the selector past its margins.
  const float along = std::clamp(_currentChallenge->EvaluateMoveCurve(_moveCurvePosition), 0.f, 1.f);
  const float margin = CalculateSideMargin();
  _currentPower = Lerp(MIN_POWER + margin, MAX_POWER - margin, along);
  // At speed 0.8 a crossing from 0 to 1 takes 1.25 seconds. The position may leave that range; the
  // curve's wrap mode folds it back.
  const float step = _currentChallenge->movement.curveSamplingSpeed * deltaTime;
  _moveCurvePosition += _isCurveSamplingDirectionForward ? step : -step;
}

bool PowerMeter::ClaimPrizesOnPowerSelectorPosition(IMinigamePrizeVault& vault) {
  if (!_currentChallenge || _isPowerSelectorStopped) {
    Note(_currentChallenge ? "Power selector has already been stopped. Prizes won't be claimed."
                           : "Challenge not set. Prizes won't be claimed.");
    return false;
  }
  // Stopped before paying, so a second claim in the same round is refused above.
  StopPowerSelector();
  int count = 0;
  // Does not end at the first hit: a selector on gold inside beer is paid for both, and the count
  // is 2.
  for (const PrizeZone& zone : PrizeZones()) {
    if (zone.ApplyPrizeIfSelectorOverlapsPrizes(vault, _currentPower, PowerSelectorWidth())) ++count;
  }
  count > 0 ? OnSuccess.Invoke(count) : OnFail.Invoke();
  return count > 0;
}

}  // namespace brinewick
