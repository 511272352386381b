#pragma once

#include <functional>
#include <string_view>

namespace brinewick {

/// Whether the service can be used.
enum class DependencyStatus { Available, Unavailable };

/// A failure that the game lived through.
struct CrashReport {
  std::string_view message;
  std::string_view text;
  std::string_view stackTrace;
};

/// Takes note of what players do and of what goes wrong. Any thread may log, and logging never fails.
class IAnalyticsService {
 public:
  static constexpr std::string_view kEventTutorialComplete = "tutorial_complete";

  virtual ~IAnalyticsService() = default;

  /// Answers on the service's own thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> completion) = 0;

  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
  virtual void LogException(const CrashReport& report) = 0;
  /// While the disk is too full for the game's saves, a service gives up what it keeps on the disk and writes no more.
  virtual void SetShortOfRoom(bool shortOfRoom) = 0;
};

}  // namespace brinewick
