#include "core/stored_time.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "core/game_manager.h"
#include "core/text_numbers.h"
#include "engine/host.h"

namespace brinewick {
namespace {

using namespace std::chrono;

constexpr int kSecsPerDay = 86400;
constexpr int kNever = -1000000;
constexpr std::int64_t kLatestStamp = std::int64_t{1} << 40;

struct YearAndDay {
  int year;
  int dayOfYear;
};

int OrdinalOf(YearAndDay date) {
  return static_cast<int>(sys_days(year(date.year) / January / 1).time_since_epoch().count()) + date.dayOfYear - 1;
}

YearAndDay DateOf(int ordinal) {
  const int number = static_cast<int>(year_month_day(sys_days(days(ordinal))).year());
  return {number, ordinal - OrdinalOf({number, 1}) + 1};
}

int Today() { return static_cast<int>(GameManager::CurTimestampInSecs() / kSecsPerDay); }

std::string YearKey(std::string_view key) { return std::string(key) + "Year"; }

constexpr std::string_view kGameTimeKey = "latestTimeSeen";

// Main thread only, as are the settings.
bool timesSetBack = false;

/// The game's time is counted on from `time`, which it was when the steady clock read `steady`.
struct GameTimeAnchor {
  UtcTime time = UtcTime::min();
  Clock::Steady steady{};
};
std::mutex gameTimeMutex;
GameTimeAnchor gameTimeAnchor;

/// Saves at once, unless the game is still starting: it then saves when it has started.
void NoteTimeSetBack() {
  timesSetBack = true;
  if (GameManager::HasInstance()) GameManager::Instance().SaveSettings();
}

}  // namespace

int StoredDay::DayOfYear() const { return Host::Get().settings.GetInt(_key, -1); }

bool StoredDay::IsBeforeToday() const { return Ordinal() < Today(); }

bool StoredDay::IsBefore(const StoredDay& other) const { return Ordinal() < other.Ordinal(); }

void StoredDay::SetToToday() const { SetOrdinal(Today()); }

void StoredDay::MoveBackOneDay() const {
  if (Ordinal() != kNever) SetOrdinal(Ordinal() - 1);
}

void StoredDay::Clear() const { Host::Get().settings.SetInt(_key, 0); }

int StoredDay::Ordinal() const {
  const int dayOfYear = DayOfYear();
  if (dayOfYear < 1 || dayOfYear > 366) return kNever;
  const int storedYear = Host::Get().settings.GetInt(YearKey(_key), 0);
  int ordinal = 0;
  if (storedYear >= 1970 && storedYear <= 9999) {
    ordinal = OrdinalOf({storedYear, dayOfYear});
  } else {
    // Without its year, a day more than half a year ahead must be last year's.
    const YearAndDay today = DateOf(Today());
    ordinal = OrdinalOf({dayOfYear - today.dayOfYear > 183 ? today.year - 1 : today.year, dayOfYear});
  }
  // A day still to come means that the clock was set back since: it was today, so that nothing waits for more than
  // a day. It is stored so, and saved with the next change.
  if (ordinal > Today()) {
    SetOrdinal(ordinal = Today());
    NoteTimeSetBack();
  }
  return ordinal;
}

void StoredDay::SetOrdinal(int ordinal) const {
  const YearAndDay date = DateOf(ordinal);
  Host::Get().settings.SetInt(_key, date.dayOfYear);
  Host::Get().settings.SetInt(YearKey(_key), date.year);
}

std::optional<std::int64_t> ReadStoredStamp(std::string_view key) {
  const std::optional<std::int64_t> stamp = ParseNumber<std::int64_t>(Host::Get().settings.GetString(key, ""));
  if (!stamp) return std::nullopt;
  // As with a day: a stamp still to come was made before the clock was set back, and counts as made now.
  if (const std::int64_t now = GameManager::CurTimestampInSecs(); *stamp > now) {
    Host::Get().settings.SetString(key, std::to_string(now));
    NoteTimeSetBack();
    return now;
  }
  return std::clamp<std::int64_t>(*stamp, 0, kLatestStamp);
}

UtcTime GameTimeNow() {
  const Clock& clock = Host::Get().clock;
  const std::scoped_lock lock(gameTimeMutex);
  const UtcTime wall = clock.Now();
  const Clock::Steady steady = clock.SteadyNow();
  GameTimeAnchor& anchor = gameTimeAnchor;
  // A steady clock read before this one, on another host, counts nothing.
  if (steady < anchor.steady) anchor.steady = steady;
  const UtcTime counted = anchor.time == UtcTime::min() ? anchor.time : anchor.time + (steady - anchor.steady);
  if (wall < counted) return counted;
  anchor = {wall, steady};
  return wall;
}

void StartGameTime() {
  const Clock& clock = Host::Get().clock;
  const std::optional<std::int64_t> stored =
      ParseNumber<std::int64_t>(Host::Get().settings.GetString(kGameTimeKey, ""));
  const UtcTime latest{seconds(std::clamp<std::int64_t>(stored.value_or(0), 0, kLatestStamp))};
  const std::scoped_lock lock(gameTimeMutex);
  gameTimeAnchor = {std::max(latest, clock.Now()), clock.SteadyNow()};
}

void StoreGameTime() {
  Host::Get().settings.SetString(kGameTimeKey, std::to_string(GameManager::CurTimestampInSecs()));
}

bool TakeTimesSetBack() { return std::exchange(timesSetBack, false); }

int GameManager::CurDayOfYear() { return DateOf(Today()).dayOfYear; }

int GameManager::SecsToNextDay() { return kSecsPerDay - static_cast<int>(CurTimestampInSecs() % kSecsPerDay); }

}  // namespace brinewick
