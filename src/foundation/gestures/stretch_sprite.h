#pragma once

#include "engine/scene/component.h"

namespace brinewick {

enum class EStretchMode { Horizontal, Vertical, Both };

/// Fits the sliced or tiled sprite on its node to the view, also when the window is resized.
class StretchSprite final : public Component {
 public:
  explicit StretchSprite(EStretchMode stretchMode = EStretchMode::Both) : _stretchMode(stretchMode) {}

  void Stretch();

 private:
  void OnCreate() override;

  EStretchMode _stretchMode;
};

}  // namespace brinewick
