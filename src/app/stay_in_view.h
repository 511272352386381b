#pragma once

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace brinewick {

/// Keeps its node in the middle of the screen, wherever a scene has its camera.
class StayInView final : public Component {
  void LateUpdate() override { GetNode().SetPosition(Engine::Get().ViewCentre()); }
};

}  // namespace brinewick
