#pragma once

#include "foundation/countdowns/countdown_timer.h"
#include "minigame/meter/power_meter.h"

namespace brinewick {

/// The contest's timings, in seconds of game time, and its bonus.
struct DrinkingContestGameSettings {
  float startCountdownSeconds = 3;
  /// The length of a whole game.
  float roundDurationSeconds = 120;
  float startDelaySeconds = 2;
  float successDelaySeconds = 1;
  float failDelaySeconds = 3;
  float gameOverDelaySeconds = 3;
  /// Gold for each point of the final score.
  float gameOverBonusMultiplier = 1.5f;
};

/// What the states of the contest work on.
class IDrinkingContestGameContext {
 public:
  /// Raised before every game, the first and each retry.
  Event<> OnStartDelayStarted;
  Event<> OnBeforeFirstRound;
  Event<> OnStartCountdownStarted;
  Event<> OnGameStarted;
  Event<> OnRoundStarted;
  Event<> OnGameOverDelayStarted;
  Event<> OnGameOver;

  /// Each request lasts until the end of the next frame step.
  bool retryRequested = false;
  bool stopSelectorRequested = false;
  Countdown delayTimer;

  virtual const DrinkingContestGameSettings& GameSettings() const = 0;
  virtual CountdownTimer& StartCountdownTimer() const = 0;
  virtual CountdownTimer& GameCountdownTimer() const = 0;
  virtual PowerMeter& Meter() const = 0;
  virtual IMinigamePrizeVault& PrizeVault() = 0;

  virtual void ReloadPersistentData() = 0;
  virtual void ResetScore() = 0;
  virtual void UpdateHigScore() = 0;
  virtual void ReportGameCompleted() = 0;
  virtual void ApplyGameOverBonus() = 0;

 protected:
  ~IDrinkingContestGameContext() = default;
};

}  // namespace brinewick
