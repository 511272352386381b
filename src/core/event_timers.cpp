/*
 * Runs countdowns and hands over the expired ones through a queue. Starting one puts it in
 * `running`; its callback or an early completion moves it to `waiting`, where `TakeNext` takes the
 * oldest first. Both tables are in `Shared` behind one mutex, since callbacks may come on another
 * thread.
 */
#include "core/event_timers.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "core/ordered_map.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

/// No countdown of the game is this long; only a clock set far back asks for more.
constexpr std::int64_t kLongestWait = 366 * 86400;

}  // namespace

struct EventTimers::Shared {
  struct Countdown {
    TimerId timer{};
    /// Tells a countdown from the one it replaced, which may fire all the same.
    std::uint64_t serial = 0;
  };

  void Expire(Expiry expiry, std::uint64_t serial) {
    Log::Info("{} timer countdown finished", NameOf(expiry.type));
    const std::scoped_lock lock(mutex);
    // A countdown that was stopped or replaced may still fire; its wait is over, or is another's now.
    if (const Countdown* countdown = running.Find(expiry.key); !countdown || countdown->serial != serial)
      return Log::Warning("Couldn't find event timer for ref {}", expiry.key.ToString());
    running.erase(expiry.key);
    waiting.push_back(expiry);
  }

  /// The caller holds the lock.
  bool RemoveEventCountdown(Guid key) {
    // This runs with the lock held, and `Expire` takes the same lock, so `Stop` must not wait for
    // a callback that is already running.
    if (const Countdown* countdown = running.Find(key)) timers.Stop(countdown->timer);
    return running.erase(key);
  }

  // Kept as a reference, so the host's timers must still exist when the last countdown is stopped,
  // which includes `CancelAll` in the destructor.
  SystemTimers& timers = Host::Get().timers;
  std::mutex mutex;
  OrderedMap<Guid, Countdown> running;
  std::deque<Expiry> waiting;
  std::uint64_t lastSerial = 0;
};

EventTimers::EventTimers() : _shared(std::make_shared<Shared>()) {}

EventTimers::~EventTimers() { CancelAll(); }

void EventTimers::AddNewEventTimer(std::int64_t secondsToWait, Guid key, EventType type) {
  Log::Info("Adding new {} event countdown. Secs to wait: {}", NameOf(type), secondsToWait);
  const std::scoped_lock lock(_shared->mutex);
  _shared->RemoveEventCountdown(key);
  // If countdown 4 is replaced by 5 and still fires, `Expire` finds serial 5 under the key and
  // leaves it alone.
  const std::uint64_t serial = ++_shared->lastSerial;
  const auto expire = [shared = _shared, key, type, serial] { shared->Expire({key, type}, serial); };
  // The lock is held until the entry is stored, so a callback that fires at once waits and then
  // finds its serial. Capping before the multiplication keeps the product at or below
  // 31,622,400,000, within 64 bits.
  _shared->running[key] = {_shared->timers.Start(std::min(secondsToWait, kLongestWait) * 1000, expire), serial};
}

void EventTimers::CompleteEventEarly(Guid key, EventType type) {
  const std::scoped_lock lock(_shared->mutex);
  // A countdown that has expired is no longer in `running`, so its event cannot be queued a second
  // time here.
  if (!_shared->RemoveEventCountdown(key)) return Log::Warning("Couldn't find event timer for ref {}", key.ToString());
  Log::Info("{} timer countdown finished early", NameOf(type));
  _shared->waiting.push_back({key, type});
}

void EventTimers::CancelAll() {
  const std::scoped_lock lock(_shared->mutex);
  Log::Info("num of timers on list: {}", _shared->running.size());
  while (!_shared->running.empty()) _shared->RemoveEventCountdown(_shared->running.begin()->first);
}

bool EventTimers::Has(Guid key) const {
  const std::scoped_lock lock(_shared->mutex);
  return _shared->running.contains(key);
}

std::optional<EventTimers::Expiry> EventTimers::TakeNext() {
  const std::scoped_lock lock(_shared->mutex);
  if (_shared->waiting.empty()) return std::nullopt;
  const Expiry next = _shared->waiting.front();
  _shared->waiting.pop_front();
  return next;
}

int EventTimers::CountWaiting(EventType type) const {
  const std::scoped_lock lock(_shared->mutex);
  return static_cast<int>(std::count_if(_shared->waiting.begin(), _shared->waiting.end(),
                                        [type](const Expiry& expiry) { return expiry.type == type; }));
}

void EventTimers::DropWaitingEvents() {
  // Leaves `running` alone, so countdowns still under way will queue their events later.
  const std::scoped_lock lock(_shared->mutex);
  _shared->waiting.clear();
}

}  // namespace brinewick
