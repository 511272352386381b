/*
 * Keeps an alarm as two points in game time, its start and its end, and works out each answer from
 * the current time, so nothing has to be updated per frame.
 */
#include "foundation/countdowns/countdown.h"

#include <algorithm>

#include "engine/time/time.h"

namespace brinewick {

void Countdown::SetDurationSeconds(float seconds) {
  _timeLapse = seconds;
  SetNoWaitForNextAlarm();
}

void Countdown::StartCountdown() {
  _alarmSetTime = Time::Now();
  _nextAlarmTime = _alarmSetTime + _timeLapse;
}

void Countdown::SetNoWaitForNextAlarm() { _nextAlarmTime = _alarmSetTime = 0; }

bool Countdown::TimeUp() const { return _nextAlarmTime < Time::Now(); }

float Countdown::GetTimeRemainder() const { return static_cast<float>(std::max(_nextAlarmTime - Time::Now(), 0.0)); }

float Countdown::GetCompletionProgress() const {
  // Past this check the divisor is positive. A 10 s alarm set at 20 gives (25 - 20) / 10 = 0.5 at
  // 25.
  if (_nextAlarmTime <= Time::Now()) return 1;
  return static_cast<float>((Time::Now() - _alarmSetTime) / (_nextAlarmTime - _alarmSetTime));
}

}  // namespace brinewick
