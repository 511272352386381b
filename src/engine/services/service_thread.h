#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/time/background_job.h"

namespace brinewick {

/// Whether the game waits for what a service does on its own thread.
enum class ServicePace {
  Free,
  /// Every job has ended by the time it is handed over, so that a run on a manual clock is repeatable.
  Lockstep,
};

/// The thread of an outside service: runs jobs in order, and finishes those it has before it ends. Without threads it
/// runs them between frames, or at once in lockstep.
class ServiceThread {
 public:
  explicit ServiceThread(ServicePace pace);
  ~ServiceThread();

  void Post(std::function<void()> job);

 private:
  void Run();
  /// Without threads: runs the jobs that wait, on the calling thread.
  void RunWaiting();

  const ServicePace _pace;
  std::mutex _mutex;
  std::condition_variable _changed;
  /// The job that is running stays at the front until it has ended.
  std::deque<std::function<void()>> _jobs;
  bool _ending = false;
  bool _runningWaiting = false;
  std::thread _thread;
};

}  // namespace brinewick
