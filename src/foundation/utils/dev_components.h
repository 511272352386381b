#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"

namespace brinewick {

class Text;

/// For development scenes: shows the saved gems and gold.
class DevShowGoldGems final : public Component {
 public:
  explicit DevShowGoldGems(Text& text);

 private:
  void Update() override;

  Handle<Text> _text;
  std::optional<std::pair<int, int>> _shown;
};

/// For development scenes: logs and flips the pause of all sound.
class DevPauseAudioListener final : public Component {
 public:
  void Toggle();

 private:
  void OnEnable() override;
};

}  // namespace brinewick
