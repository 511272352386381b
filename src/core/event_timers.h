#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/enums.h"
#include "engine/guid.h"

namespace brinewick {

/// One countdown a key. An expired one only joins a queue, on whatever thread it fires, for the main thread to take.
class EventTimers {
 public:
  struct Expiry {
    Guid key;
    EventType type;
  };

  EventTimers();
  ~EventTimers();

  /// Replaces the key's countdown, if it has one.
  void AddNewEventTimer(std::int64_t secondsToWait, Guid key, EventType type);
  /// Queues the event now; only warns when the key has no countdown.
  void CompleteEventEarly(Guid key, EventType type);
  /// Events that are already queued stay.
  void CancelAll();
  bool Has(Guid key) const;

  std::optional<Expiry> TakeNext();
  int CountWaiting(EventType type) const;
  void DropWaitingEvents();

 private:
  struct Shared;
  // Shared with the callbacks, one of which may still be running when this object goes.
  std::shared_ptr<Shared> _shared;
};

}  // namespace brinewick
