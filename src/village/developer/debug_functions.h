#pragma once

#include <string>

#include "engine/render/render_texture.h"
#include "views/widgets.h"

namespace brinewick {

class MenuManager;

/// The developer's panel of shortcuts. Those that are one call on the game state are bound in its template.
class DebugFunctions : public Component {
 public:
  explicit DebugFunctions(MenuManager& village) : _village(village) {}

  void ToggleButtonsGroup();
  /// Saves nothing.
  void SetAllBoatsTo3Seats();
  /// Starts a new game, tutorial included.
  void ResetGorbData();
  /// Buys more of one food than a slot holds.
  void DebugMultistacks();
  void ShightAllGorbs();
  void OpenOptions();
  void SetRenderTexFormat(RenderTextureFormat format, const std::string& name);

  Node* buttonsGroup = nullptr;
  /// Also tells of a format that the device lacks.
  Text* WaitBtnUpTxt = nullptr;

 private:
  MenuManager& _village;
};

/// Loads a scene, without a load screen, two seconds after it is asked to.
class DevLoadSceneAsync : public Component {
 public:
  explicit DevLoadSceneAsync(std::string scenePath) : Scene(std::move(scenePath)) {}

  void LoadAsync();

  std::string Scene;
};

/// A small button between the counters that unfolds the panel. `parent` is the middle of the screen.
DebugFunctions& MakeDeveloperPanel(Node& parent, MenuManager& village);

}  // namespace brinewick
