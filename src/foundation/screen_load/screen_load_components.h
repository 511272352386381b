#pragma once

#include "foundation/screen_load/screen_load_manager.h"

namespace brinewick {

/// A load that is ready to be asked for, as by a button.
class ScreenLoadRequest final : public Component {
 public:
  explicit ScreenLoadRequest(SceneScreen screenToLoad, ScreenLoadSettings screenLoadSettings = {});

  void RequestLoad();

 private:
  SceneScreen _screenToLoad;
  ScreenLoadSettings _screenLoadSettings;
};

/// A component that hears of scene loads while it is enabled.
class ScreenLoadListenerComponent : public Component, public IScreenLoadManagerListener {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<ScreenLoadManager> _manager;
};

/// Repeats the start and the end of scene loads as events.
class ScreenLoaderManagerListenerExposer final : public ScreenLoadListenerComponent {
 public:
  Event<> OnScreenLoadStart;
  Event<> OnScreenLoadCompleted;

  void OnSceneLoadStart() override { OnScreenLoadStart.Invoke(); }
  void OnSceneLoadCompleted(const Extras&) override { OnScreenLoadCompleted.Invoke(); }
};

}  // namespace brinewick
