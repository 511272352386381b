#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace brinewick {

/// Stops and restarts game time.
class GameplayPause final : public Component {
 public:
  void Pause() { Time::SetScale(0); }
  void Unpause() { Time::SetScale(1); }
};

/// Makes the scene that holds `node` restart game time when its load completes. Every scene needs it once.
GameplayPause& UnpauseWhenLoaded(Node& node);

}  // namespace brinewick
