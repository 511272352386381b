#include "engine/services/stand_in_analytics_service.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace brinewick {
namespace {

using Record = nlohmann::ordered_json;

/// Short enough that a record of nothing but escaped characters still fills less than half the file.
std::string Field(std::string_view text) { return std::string(text.substr(0, 4096)); }

std::int64_t UtcSeconds(const Clock& clock) {
  return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
}

std::string Line(const Record& record) { return record.dump(-1, ' ', false, Record::error_handler_t::replace) + '\n'; }

}  // namespace

StandInAnalyticsService::StandInAnalyticsService(const std::filesystem::path& dataDirectory, const Clock& clock,
                                                 ServicePace pace)
    : _file(dataDirectory / kFileName), _clock(clock), _thread(pace) {}

void StandInAnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> completion) {
  // A file that cannot be written only loses records, so there is nothing that could be missing.
  _thread.Post([completion = std::move(completion)] { completion(DependencyStatus::Available); });
}

void StandInAnalyticsService::LogEvent(std::string_view name) {
  Append(Line({{"time", UtcSeconds(_clock)}, {"event", Field(name)}}));
}

void StandInAnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  Append(Line({{"time", UtcSeconds(_clock)}, {"event", Field(name)}, {Field(parameter), Field(value)}}));
}

void StandInAnalyticsService::LogException(const CrashReport& report) {
  Append(Line({{"time", UtcSeconds(_clock)},
               {"crash", Field(report.message)},
               {"text", Field(report.text)},
               {"stackTrace", Field(report.stackTrace)}}));
}

void StandInAnalyticsService::SetShortOfRoom(bool shortOfRoom) {
  const std::lock_guard lock(_fileMutex);
  _shortOfRoom = shortOfRoom;
  std::error_code error;
  if (shortOfRoom) std::filesystem::remove(_file, error);
}

// Failures go unreported: an error in the log would come straight back here as a crash report.
void StandInAnalyticsService::Append(const std::string& line) {
  const std::lock_guard lock(_fileMutex);
  if (_shortOfRoom) return;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(_file, missing);
  if (!missing && size + line.size() > kMaxFileBytes) ForgetOlderRecords();
  std::ofstream(_file, std::ios::binary | std::ios::app) << line;
}

void StandInAnalyticsService::ForgetOlderRecords() {
  std::ifstream in(_file, std::ios::binary);
  in.seekg(-static_cast<std::streamoff>(kMaxFileBytes / 2), std::ios::end);
  in.ignore(kMaxFileBytes, '\n');
  const std::string newer(std::istreambuf_iterator<char>(in), {});
  std::ofstream(_file, std::ios::binary | std::ios::trunc) << newer;
}

}  // namespace brinewick
