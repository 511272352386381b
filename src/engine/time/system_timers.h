#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/time/background_job.h"
#include "engine/time/clock.h"

namespace brinewick {

using TimerId = std::uint64_t;

/// One-shot timers on the wall clock. Their callbacks run on a worker thread, with no lock of this class held; without
/// threads they run between frames.
class SystemTimers {
 public:
  explicit SystemTimers(const Clock& clock);
  ~SystemTimers();

  TimerId Start(std::int64_t milliseconds, std::function<void()> callback);
  /// Does not wait for a callback that is already running. An id that is done with is ignored.
  void Stop(TimerId id);
  /// Returns once everything that is due has fired and no callback runs. Hold no lock that a callback takes.
  void WaitForDue();

 private:
  struct Timer {
    TimerId id;
    UtcTime due;
    std::function<void()> callback;
  };

  void Run();
  /// Fires what is due, on the calling thread.
  void FireDue();
  /// Takes the first timer out and calls it with the lock let go, so that the call may set or cancel timers.
  void FireFirst(std::unique_lock<std::mutex>& lock);
  bool IsAnyDue() const { return !_timers.empty() && _timers.front().due <= _clock.Now(); }

  const Clock& _clock;
  std::mutex _mutex;
  std::condition_variable _changed;
  /// The soonest first.
  std::vector<Timer> _timers;
  TimerId _lastId = 0;
  bool _firing = false;
  bool _ending = false;
  std::thread _worker;
};

}  // namespace brinewick
