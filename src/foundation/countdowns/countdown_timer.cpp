#include "foundation/countdowns/countdown_timer.h"

#include <cmath>
#include <utility>

namespace brinewick {

void CountdownTimer::OnEnable() {
  ResetCountdownTimer();
  if (std::exchange(_startOnAwake, false)) StartCountdown();
}

void CountdownTimer::StartCountdown() {
  if (!IsActiveAndEnabled()) return;
  _timer.SetDurationSeconds(_durationSeconds);
  _timer.StartCountdown();
  _running = true;
  _lastTick = -1;
  Update();
}

void CountdownTimer::ResetCountdownTimer() {
  _running = false;
  OnTick.Invoke(_durationSeconds, true);
}

void CountdownTimer::Update() {
  if (!_running) return;
  const float remaining = _timer.GetTimeRemainder();
  // Counted within the minute: exactly 60 s left ticks as 0, and 59.9 s as 60.
  const int tick = static_cast<int>(std::ceil(std::fmod(remaining, 60.f)));
  if (std::exchange(_lastTick, tick) != tick) OnTick.Invoke(remaining, false);

  // A listener of the tick may have stopped the timer.
  if (!_running || !_timer.TimeUp()) return;
  _running = false;
  OnTimeUp.Invoke();
}

}  // namespace brinewick
