#pragma once

#include "ads/analytics_manager.h"
#include "engine/engine.h"
#include "foundation/bridges/scenes.h"

namespace brinewick {

/// The whole game on the current `Host`: its state, its scenes and what outlives them. The village comes up in the
/// engine's first frame.
class Game {
 public:
  /// Throws a line for the player, before any saved file is touched, when the content is missing or broken.
  explicit Game(Screen screen);

  Engine& GetEngine() { return _engine; }

 private:
  /// Keeps the game state for as long as the scenes may ask for it.
  struct LoadedState {
    LoadedState();
    LoadedState(const LoadedState&) = delete;
    ~LoadedState();
  };

  AnalyticsManager _analytics;
  LoadedState _state;
  Engine _engine;
};

}  // namespace brinewick
