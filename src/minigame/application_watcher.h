#pragma once

#include "engine/event.h"
#include "engine/scene/component.h"

namespace brinewick {

/// Repeats the application's going to the background, and its end, as events.
class ApplicationWatcher final : public Component {
 public:
  Event<> OnBackground;
  Event<> OnQuit;

 private:
  void OnApplicationPause(bool paused) override {
    if (paused) OnBackground.Invoke();
  }
  void OnApplicationQuit() override { OnQuit.Invoke(); }
};

}  // namespace brinewick
