/*
 * Answers for the current view from the engine's viewpoint and screen, and draws render textures
 * on the screen.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/painter.h"

namespace brinewick {

Camera* Camera::Main() {
  const Handle<Node>& viewpoint = Engine::Get().viewpoint;
  return viewpoint ? viewpoint->Get<Camera>() : nullptr;
}

float Camera::Aspect() { return Engine::Get().GetScreen().Aspect(); }

Vec2 Camera::FrameSize() { return Engine::Get().GetScreen().SizeInUnits(); }

Rect Camera::View() { return Engine::Get().GetScreen().ViewInUnits(); }

// The camera enabled last becomes the viewpoint.
void Camera::OnEnable() { Engine::Get().viewpoint = GetNode(); }

void RenderTextureQuad::Draw(Painter& painter) const {
  // Texture passes skip this quad, so no texture is sampled while it is being drawn into.
  if (!texture || !painter.DrawsScreen()) return;
  Ink ink = painter.PictureInk(color, true);
  ink.texture = texture.get();
  painter.Quad(Rect::Around({0, 0}, {1, 1}), AtlasRegion{}, ink);
}

}  // namespace brinewick
