#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/services/analytics_service.h"
#include "engine/services/service_thread.h"
#include "engine/time/clock.h"

namespace brinewick {

/// Analytics that never leave the machine: one line of JSON a record, in a file that forgets its older half when full.
class StandInAnalyticsService final : public IAnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;

  StandInAnalyticsService(const std::filesystem::path& dataDirectory, const Clock& clock, ServicePace pace);

  void CheckDependencies(std::function<void(DependencyStatus)> completion) override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
  void LogException(const CrashReport& report) override;
  void SetShortOfRoom(bool shortOfRoom) override;

 private:
  void Append(const std::string& line);
  void ForgetOlderRecords();

  const std::filesystem::path _file;
  const Clock& _clock;
  std::mutex _fileMutex;
  bool _shortOfRoom = false;
  ServiceThread _thread;
};

}  // namespace brinewick
