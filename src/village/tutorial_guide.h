#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace brinewick {

/// What the village screen needs of the tutorial. It shows and hides the tutorial with this component's node.
class TutorialGuide : public Component {
 public:
  /// Starts from the elder's introduction.
  virtual void BeginIntroTutorial() = 0;
  /// Something was done that may complete the current step.
  virtual void CheckStepForward() = 0;
};

/// Builds the tutorial under `parent`, which stands at the origin and does not move with the camera.
using TutorialFactory = std::function<TutorialGuide&(Node& parent)>;

}  // namespace brinewick
