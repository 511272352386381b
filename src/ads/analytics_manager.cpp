/*
 * Forwards game events straight to the analytics service, and hooks the log once the service
 * reports its dependencies as available. The state sits in a shared session because that answer
 * may come late and on another thread. The mutex orders the answer against `End`: whichever comes
 * first, no hook is left once the session has ended.
 */
#include "ads/analytics_manager.h"

#include <mutex>
#include <optional>
#include <utility>

#include "core/game_analytics.h"
#include "core/game_manager.h"
#include "core/gorb_exception.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/services/analytics_service.h"

namespace brinewick {
namespace {

void LogCallback(IAnalyticsService& service, const LogEntry& entry) {
  if (entry.type != LogType::Error && entry.type != LogType::Exception) return;
  const GorbException exception(entry.text, entry.stackTrace, entry.type == LogType::Error ? "Error" : "Exception");
  service.LogException({exception.Message(), exception.what(), exception.StackTrace()});
}

}  // namespace

class AnalyticsManager::Session final : public IGameAnalytics, public std::enable_shared_from_this<Session> {
 public:
  void Initialize() override {
    // A second call made before the service has answered still passes this check, since the hook
    // does not exist yet. `OnChecked` then ignores the later answer.
    if (IsInit()) return Log::Warning("Analytics are already initialized. Ignoring the call.");
    IAnalyticsService& service = Host::Get().Analytics();
    // The callback owns a reference to the session rather than to the manager, so a late answer
    // still finds a live object.
    service.CheckDependencies(
        [session = shared_from_this(), &service](DependencyStatus status) { session->OnChecked(service, status); });
  }

  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    AnalyticsManager::LogEvent(name, parameter, value);
  }

  bool IsInit() {
    const std::lock_guard lock(_mutex);
    return _hook.has_value();
  }

  void End() {
    const std::lock_guard lock(_mutex);
    _ended = true;
    _hook.reset();
  }

 private:
  void OnChecked(IAnalyticsService& service, DependencyStatus status) {
    const std::lock_guard lock(_mutex);
    if (_ended || _hook) return;
    if (status != DependencyStatus::Available) return Log::Error("Analytics stay off. Dependency status: Unavailable");
    _hook.emplace([&service](const LogEntry& entry) { LogCallback(service, entry); });
    Log::Info("Analytics initialized.");
  }

  std::mutex _mutex;
  std::optional<Log::Hook> _hook;
  bool _ended = false;
};

AnalyticsManager::AnalyticsManager() : _session(std::make_shared<Session>()) {
  GameManager::analytics = _session.get();
}

AnalyticsManager::~AnalyticsManager() {
  // Withdrawn before the session ends, so that the game state keeps no raw pointer to it.
  GameManager::analytics = nullptr;
  _session->End();
}

void AnalyticsManager::Initialize() { _session->Initialize(); }

bool AnalyticsManager::IsInit() const { return _session->IsInit(); }

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  Host::Get().Analytics().LogEvent(name, parameter, value);
}

void AnalyticsManager::LogTutorialComplete() {
  Host::Get().Analytics().LogEvent(IAnalyticsService::kEventTutorialComplete);
}

void AnalyticsManager::LogCustomException(const std::string& text) {
  // Goes to the service directly instead of through the log, so it is sent even while no hook is
  // installed.
  LogCallback(Host::Get().Analytics(), {LogType::Exception, text, ""});
}

}  // namespace brinewick
