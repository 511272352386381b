#pragma once

#include <cmath>

#include "engine/event.h"
#include "engine/scene/component.h"
#include "foundation/countdowns/countdown.h"

namespace brinewick {

/// Runs a countdown on game time, and reports each whole second and the end. Each enabling resets it.
class CountdownTimer final : public Component {
 public:
  explicit CountdownTimer(float durationSeconds = 30, bool startOnAwake = false)
      : _durationSeconds(std::abs(durationSeconds)), _startOnAwake(startOnAwake) {}

  /// The seconds that remain, and whether a reset caused the tick.
  Event<float, bool> OnTick;
  Event<> OnTimeUp;

  float DurationSeconds() const { return _durationSeconds; }
  /// Takes effect at the next start.
  void SetDurationSeconds(float seconds) { _durationSeconds = std::abs(seconds); }

  float CompletionProgress() const { return _timer.GetCompletionProgress(); }
  float CompletionRemainder() const { return _timer.GetCompletionRemainder(); }
  bool TimeUp() const { return _timer.TimeUp(); }

  /// Does nothing while the timer is disabled.
  void StartCountdown();
  void ResetCountdownTimer();

 private:
  void OnEnable() override;
  void OnDisable() override { _running = false; }
  void Update() override;

  float _durationSeconds;
  bool _startOnAwake;
  Countdown _timer;
  bool _running = false;
  int _lastTick = -1;
};

}  // namespace brinewick
