#pragma once

#include <atomic>
#include <chrono>
#include <optional>

namespace brinewick {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The wall clock: the machine's, or a manual one that only moves when it is told to. Any thread may read it.
class Clock {
 public:
  explicit Clock(std::optional<UtcTime> manualStart)
      : _isManual(manualStart), _manualNow(manualStart.value_or(UtcTime{})) {}

  bool IsManual() const { return _isManual; }
  UtcTime Now() const {
    return _isManual ? _manualNow.load() : std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
  }
  void SetManually(UtcTime now) { _manualNow = now; }

 private:
  const bool _isManual;
  std::atomic<UtcTime> _manualNow;
};

}  // namespace brinewick
