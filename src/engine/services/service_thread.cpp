/*
 * Runs posted jobs one at a time, in order, on a thread of its own or, where there are no threads,
 * from a callback between frames. `Post` queues a job and in lockstep also sees it through; the
 * destructor lets the queue drain first.
 */
#include "engine/services/service_thread.h"

namespace brinewick {

ServiceThread::ServiceThread(ServicePace pace) : _pace(pace) {
  if constexpr (kHasThreads) {
    _thread = std::thread([this] { Run(); });
  } else {
    BetweenFrames::Add(this, [this](BetweenFrames::SteadyClock::time_point) {
      RunWaiting();
      return true;
    });
  }
}

ServiceThread::~ServiceThread() {
  if constexpr (!kHasThreads) {
    BetweenFrames::Remove(this);
    RunWaiting();
    return;
  }
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _changed.notify_all();
  _thread.join();
}

void ServiceThread::Post(std::function<void()> job) {
  std::unique_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  if constexpr (!kHasThreads) {
    lock.unlock();
    if (_pace == ServicePace::Lockstep) RunWaiting();
    return;
  }
  // Workers and lockstep callers wait on the same condition, so all are woken and each checks its
  // own predicate.
  _changed.notify_all();
  if (_pace == ServicePace::Lockstep) _changed.wait(lock, [this] { return _jobs.empty(); });
}

void ServiceThread::RunWaiting() {
  // A job that posts another leaves it to this loop.
  if (_runningWaiting) return;
  _runningWaiting = true;
  while (!_jobs.empty()) {
    // The job leaves the queue before it runs, since it may post others.
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    job();
  }
  _runningWaiting = false;
}

void ServiceThread::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _ending || !_jobs.empty(); });
    // Ending alone does not stop the loop; it returns only once the queue is empty.
    if (_jobs.empty()) return;
    const std::function<void()> job = std::move(_jobs.front());
    // Unlocked while the job runs, so other threads can still post. The entry is popped
    // afterwards, which keeps a lockstep caller waiting until the job has really ended.
    lock.unlock();
    job();
    lock.lock();
    _jobs.pop_front();
    _changed.notify_all();
  }
}

}  // namespace brinewick
