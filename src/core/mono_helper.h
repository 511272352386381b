#pragma once

#include "core/game_manager.h"
#include "engine/scene/component.h"

namespace brinewick {

/// The pump: brings timer events to the main thread, one a frame, and tells the rules when the game leaves or returns.
class MonoHelper : public Component {
 private:
  void Update() override { GameManager::Instance().DispatchNextEvent(); }
  void OnApplicationPause(bool paused) override { GameManager::Instance().OnAppPaused(paused); }
  void OnApplicationQuit() override {
    if (GameManager::HasInstance()) GameManager::Instance().CancelAllEventContdowns(true);
  }
};

}  // namespace brinewick
