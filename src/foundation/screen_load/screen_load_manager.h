#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/utils/listener_list.h"
#include "foundation/utils/singleton_component.h"

namespace brinewick {

/// What the scene that asks for a load tells the scene that comes.
using Extras = std::map<std::string, std::string, std::less<>>;

/// A scene that can be asked for.
struct SceneScreen {
  std::string ScenePath;
};

/// How a scene is loaded.
struct ScreenLoadSettings {
  /// Real seconds for which the load screen stays up before the load begins.
  float MinLoadDuration = 1;
  bool PauseCurrentSceneWhileLoading = true;
  brinewick::Extras Extras = {};
};

/// Hears that a scene is about to be left, and that the next one has been built.
class IScreenLoadManagerListener {
 public:
  virtual void OnSceneLoadStart() = 0;
  virtual void OnSceneLoadCompleted(const Extras& extras) = 0;

 protected:
  ~IScreenLoadManagerListener() = default;
};

/// Moves between scenes, one load at a time. It leaves a paused game paused: see `UnpauseWhenLoaded`.
class ScreenLoadManager final : public SingletonComponent<ScreenLoadManager> {
 public:
  static constexpr const char* kName = "ScreenLoadManager";

  /// Listeners are told in the order they were added.
  void AddListener(IScreenLoadManagerListener* listener) { _listeners.Add(listener); }
  void RemoveListener(IScreenLoadManagerListener* listener) { _listeners.Remove(listener); }

  void RequestSceneLoad(const std::string& scenePath, const ScreenLoadSettings& settings);
  void RequestSceneLoad(const SceneScreen& screen, const ScreenLoadSettings& settings) {
    RequestSceneLoad(screen.ScenePath, settings);
  }

 private:
  Routine Load(std::string scenePath, float minLoadDuration);
  void OnLoaded();

  ListenerList<IScreenLoadManagerListener> _listeners;
  bool _loading = false;
  Extras _currentLoadExtras;
};

}  // namespace brinewick
