#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

/// True once after a stored day or stamp was found still to come, and stored as today or now.
bool TakeTimesSetBack();

/// A time stamp kept as text, cut to a range in which sums cannot overflow; none when it cannot be read. One still to
/// come is stored as now.
std::optional<std::int64_t> ReadStoredStamp(std::string_view key);

}  // namespace brinewick
