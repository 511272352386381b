/*
 * Listens to the log and sorts errors and exceptions into two lists, which MoveInto hands over and
 * empties. A mutex guards the lists, and the flag is atomic so that it can be read without the
 * lock.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log.h"

namespace brinewick {

/// Collects the errors and exceptions that are logged, for the next answer.
class Troubles {
 public:
  void MoveInto(nlohmann::json& answer) {
    const std::scoped_lock lock(_mutex);
    // The exchange leaves an empty list behind, so each entry is reported once.
    answer["errors"] = std::exchange(_errors, {});
    answer["exceptions"] = std::exchange(_exceptions, {});
  }
  bool SawException() const { return _sawException; }

 private:
  std::mutex _mutex;
  std::vector<std::string> _errors;
  std::vector<std::string> _exceptions;
  // Stays set after MoveInto.
  std::atomic<bool> _sawException = false;
  // Declared last, so the mutex and lists exist before the hook and outlast it.
  Log::Hook _hook{[this](const LogEntry& entry) {
    if (entry.type < LogType::Error) return;
    const std::scoped_lock lock(_mutex);
    (entry.type == LogType::Error ? _errors : _exceptions).push_back(entry.text);
    if (entry.type == LogType::Exception) _sawException = true;
  }};
};

}  // namespace brinewick
