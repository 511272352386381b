#pragma once

namespace brinewick {

/// An alarm on game time that its owner polls. One that was never started counts as up.
class Countdown {
 public:
  Countdown() = default;
  explicit Countdown(float durationSeconds) : _timeLapse(durationSeconds) {}

  float DurationSeconds() const { return _timeLapse; }
  /// Also disarms the alarm.
  void SetDurationSeconds(float seconds);

  void StartCountdown();
  void SetNoWaitForNextAlarm();

  bool TimeUp() const;
  float GetTimeRemainder() const;
  /// From 0 at the start to 1 at the alarm.
  float GetCompletionProgress() const;
  float GetCompletionRemainder() const { return 1 - GetCompletionProgress(); }

 private:
  float _timeLapse = 0;
  double _nextAlarmTime = 0;
  double _alarmSetTime = 0;
};

}  // namespace brinewick
