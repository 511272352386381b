#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brinewick {

/// Starts the analytics service when the game state asks for it, and from then on sends every logged error and
/// exception as a crash report. The application holds one: made after the `Host`, and before the game state.
class AnalyticsManager {
 public:
  AnalyticsManager();
  ~AnalyticsManager();

  void Initialize();
  /// Whether the service has answered that it is ready.
  bool IsInit() const;

  // These reach the service whether or not it is ready.
  static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  static void LogTutorialComplete();
  static void LogCustomException(const std::string& text);

 private:
  class Session;
  /// Shared with the service's thread, which may answer after this manager is gone.
  std::shared_ptr<Session> _session;
};

}  // namespace brinewick
