#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace brinewick {

/// Whether this build may start threads. A page in a browser may not, unless its host sends headers for it, so the
/// web build does without: what would run on a thread runs between frames on the main loop instead. The build says
/// which, in BRINEWICK_HAS_THREADS.
inline constexpr bool kHasThreads = BRINEWICK_HAS_THREADS;

/// What runs between frames where there are no threads. The main loop calls `RunAll` once a frame, after drawing.
class BetweenFrames {
 public:
  using SteadyClock = std::chrono::steady_clock;
  /// Called once a frame, with the moment by which it should have returned; true to be called again.
  using Pump = std::function<bool(SteadyClock::time_point until)>;

  /// `owner` names the pump for `Remove`.
  static void Add(const void* owner, Pump pump);
  static void Remove(const void* owner);
  /// Runs each pump once; they share the time until `until`.
  static void RunAll(SteadyClock::time_point until);
};

/// A long job cut into slices, done away from the frames: on a thread of its own, or between frames with no threads.
class BackgroundJob {
 public:
  /// `slice` does a little of the job and says whether anything is left.
  explicit BackgroundJob(std::function<bool()> slice);
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  /// Stops between two slices.
  ~BackgroundJob();

 private:
  std::function<bool()> _slice;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace brinewick
