/*
 * Carries one scene load from request to arrival: listeners hear the start, a routine waits, the
 * engine loads, and listeners hear the end with the request's extras. `_loading` spans this whole
 * path and turns away further requests.
 */
#include "foundation/screen_load/screen_load_manager.h"

#include <utility>

#include "engine/time/time.h"

namespace brinewick {

void ScreenLoadManager::RequestSceneLoad(const std::string& scenePath, const ScreenLoadSettings& settings) {
  if (_loading) return Log::Info("Currently loading an scene. Ignoring scene load request.");
  if (scenePath.empty()) return Log::Info("Scene path must not be null or empty. Ignoring scene load request.");
  // Refused before anyone is told, since listeners start to wind their scene down when they hear of a load.
  if (!Engine::Get().HasScene(scenePath)) {
    Log::Error("The scene {} cannot be loaded.", scenePath);
    // Only this refusal touches the time scale; the two above leave it alone.
    return Time::SetScale(1);
  }

  _currentLoadExtras = settings.Extras;
  _loading = true;
  _listeners.TellOldestFirst([](auto& listener) { Guarded([&] { listener.OnSceneLoadStart(); }); });
  if (settings.PauseCurrentSceneWhileLoading) Time::SetScale(0);
  StartRoutine(Load(scenePath, settings.MinLoadDuration));
}

Routine ScreenLoadManager::Load(std::string scenePath, float minLoadDuration) {
  // Counts real time, since the time scale may already be 0.
  co_await WaitRealSeconds(minLoadDuration);
  Engine::Get().LoadScene(scenePath, [this] { OnLoaded(); });
}

void ScreenLoadManager::OnLoaded() {
  // Cleared before the listeners are told, so that one of them can request the next load.
  _loading = false;
  const Extras extras = std::exchange(_currentLoadExtras, {});
  _listeners.TellOldestFirst([&](auto& listener) { Guarded([&] { listener.OnSceneLoadCompleted(extras); }); });
}

}  // namespace brinewick
