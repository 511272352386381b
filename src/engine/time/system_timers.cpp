/*
 * Keeps one-shot timers sorted by due time and fires them one by one from the front. With threads,
 * a worker sleeps until the first is due; without, a pump fires them between frames. One condition
 * variable wakes both the worker and WaitForDue.
 */
#include "engine/time/system_timers.h"

#include <algorithm>

#include "engine/log.h"

namespace brinewick {
namespace {

/// A century: longer waits are cut to this, so that the sum with the clock cannot overflow.
constexpr std::int64_t kLongestWaitMs = 100LL * 366 * 86400 * 1000;

}  // namespace

SystemTimers::SystemTimers(const Clock& clock) : _clock(clock) {
  if constexpr (kHasThreads) {
    _worker = std::thread([this] { Run(); });
  } else {
    BetweenFrames::Add(this, [this](BetweenFrames::SteadyClock::time_point) {
      FireDue();
      return true;
    });
  }
}

SystemTimers::~SystemTimers() {
  {
    const std::scoped_lock lock(_mutex);
    _ending = true;
  }
  _changed.notify_all();
  if (_worker.joinable()) _worker.join();
  BetweenFrames::Remove(this);
}

TimerId SystemTimers::Start(std::int64_t milliseconds, std::function<void()> callback) {
  const UtcTime due =
      _clock.Now() + std::chrono::milliseconds(std::clamp<std::int64_t>(milliseconds, 0, kLongestWaitMs));
  const std::scoped_lock lock(_mutex);
  // The new timer goes behind those with the same due time, so that these fire in the order they
  // were started.
  const auto later =
      std::find_if(_timers.begin(), _timers.end(), [due](const Timer& timer) { return timer.due > due; });
  _timers.insert(later, {++_lastId, due, std::move(callback)});
  _changed.notify_all();
  return _lastId;
}

void SystemTimers::Stop(TimerId id) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_timers, [id](const Timer& timer) { return timer.id == id; });
}

void SystemTimers::WaitForDue() {
  if constexpr (!kHasThreads) return FireDue();
  std::unique_lock lock(_mutex);
  // Moving a manual clock notifies nobody, so the worker must be woken here to see what has become
  // due.
  if (IsAnyDue()) _changed.notify_all();
  _changed.wait(lock, [this] { return !_firing && !IsAnyDue(); });
}

void SystemTimers::FireFirst(std::unique_lock<std::mutex>& lock) {
  // Moved out first, so that the callback outlives its entry in the list.
  const std::function<void()> callback = std::move(_timers.front().callback);
  _timers.erase(_timers.begin());
  _firing = true;
  lock.unlock();
  Guarded(callback);
  lock.lock();
  _firing = false;
}

void SystemTimers::FireDue() {
  std::unique_lock lock(_mutex);
  while (IsAnyDue()) FireFirst(lock);
}

void SystemTimers::Run() {
  std::unique_lock lock(_mutex);
  while (!_ending) {
    if (IsAnyDue()) {
      FireFirst(lock);
      _changed.notify_all();
    } else if (_timers.empty() || _clock.IsManual()) {
      _changed.wait(lock);
    } else {
      // Waits on a copy of the due time, since the timer may be erased while the lock is released.
      _changed.wait_until(lock, UtcTime(_timers.front().due));
    }
  }
}

}  // namespace brinewick
