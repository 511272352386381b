#pragma once

#include <memory>

#include "engine/render/enlisted.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/scene/screen.h"

namespace brinewick {

/// Makes its node the middle of the screen. A scene without one is seen from the origin, against black.
/// `Engine` converts between the screen and the world.
class Camera : public Component {
 public:
  /// Half the height of the view.
  static constexpr float kOrthographicSize = Screen::kHeightInUnits / 2;

  explicit Camera(Color background = kBlack) : background(background) {}

  /// That of the current scene, or none.
  static Camera* Main();
  /// Of the frame that the controls are placed in.
  static float Aspect();
  /// Of the frame that the controls are placed in.
  static Vec2 FrameSize();
  /// What the main camera sees around its node, which holds the frame and reaches the window's edges.
  static Rect View();

  Color background;

 private:
  void OnEnable() override;
};

/// Draws the world around its node, `height` units high and as wide as its texture's shape says, into that texture.
/// It works only in frames in which the screen shows the texture.
class TextureCamera : public Enlisted<TextureCamera> {
 public:
  explicit TextureCamera(Color background = kBlack) : background(background) {}

  std::shared_ptr<RenderTexture> targetTexture;
  Color background;
  float height = Screen::kHeightInUnits;
};

/// Shows a render texture on a square one unit across, which the node's scale stretches. Only the screen sees it.
class RenderTextureQuad : public Renderer {
 public:
  explicit RenderTextureQuad(Sorting place = {}) { sorting = place; }

  std::shared_ptr<RenderTexture> texture;

 private:
  void Draw(Painter& painter) const override;
};

}  // namespace brinewick
