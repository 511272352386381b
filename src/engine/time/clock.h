#pragma once

#include <atomic>
#include <chrono>
#include <optional>

namespace brinewick {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The wall clock: the machine's, or a manual one that only moves when it is told to. Any thread may read it.
///
/// Beside it runs a steady count of the time that has really passed, which a player cannot set: the machine's
/// monotonic clock, or for a manual clock the time that `PassManually` says has gone by. Setting the wall clock moves
/// only the wall clock.
class Clock {
 public:
  using Steady = std::chrono::microseconds;

  explicit Clock(std::optional<UtcTime> manualStart)
      : _isManual(manualStart), _manualNow(manualStart.value_or(UtcTime{})) {}

  bool IsManual() const { return _isManual; }
  UtcTime Now() const {
    return _isManual ? _manualNow.load() : std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
  }
  /// Only differences between two readings mean anything.
  Steady SteadyNow() const {
    return _isManual ? _manualSteady.load()
                     : std::chrono::floor<Steady>(std::chrono::steady_clock::now().time_since_epoch());
  }
  void SetManually(UtcTime now) { _manualNow = now; }
  /// Time goes by: both clocks move on.
  void PassManually(Steady time) {
    _manualNow = _manualNow.load() + time;
    _manualSteady = _manualSteady.load() + time;
  }

 private:
  const bool _isManual;
  std::atomic<UtcTime> _manualNow;
  std::atomic<Steady> _manualSteady{};
};

}  // namespace brinewick
