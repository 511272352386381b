#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/clock.h"

namespace brinewick {

/// A UTC day kept in the stored settings. Its key holds the day of the year, and a second key the year, so that
/// days still compare across New Year and after a long absence.
class StoredDay {
 public:
  constexpr explicit StoredDay(std::string_view key) : _key(key) {}

  /// The day of the year as stored; -1 when there is none.
  int DayOfYear() const;
  /// True also when no day is stored. A day still to come, left by a clock that was set back, is stored as today.
  bool IsBeforeToday() const;
  bool IsBefore(const StoredDay& other) const;

  // These leave saving the settings to the caller.
  void SetToToday() const;
  void MoveBackOneDay() const;
  void Clear() const;

 private:
  /// Days since 1970; far in the past when no day is stored.
  int Ordinal() const;
  void SetOrdinal(int ordinal) const;

  std::string_view _key;
};

/// The time from which the game counts every day, stamp and wait: the wall clock, but never earlier than a time it
/// counted from before. Set back, the clock is not followed: the game's time goes on from the latest it saw, as fast
/// as time really passes, until the clock has caught up with it. Any thread may read it.
UtcTime GameTimeNow();
/// Starts the game's time from the latest time kept in the stored settings, or from the clock when that is later.
void StartGameTime();
/// Keeps the game's time in the stored settings, for the next start; the caller saves them.
void StoreGameTime();

/// True once after a stored day or stamp was found still to come, and stored as today or now.
bool TakeTimesSetBack();

/// A time stamp kept as text, cut to a range in which sums cannot overflow; none when it cannot be read. One still to
/// come is stored as now.
std::optional<std::int64_t> ReadStoredStamp(std::string_view key);

}  // namespace brinewick
