/*
 * Sets the sprite's size along the chosen axes to that of the view, once on creation and again
 * whenever the screen is resized. An axis that was not chosen keeps its size.
 */
#include "foundation/gestures/stretch_sprite.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

namespace brinewick {

void StretchSprite::OnCreate() {
  Engine::Get().OnScreenResized.Add(*this, &StretchSprite::Stretch);
  Stretch();
}

void StretchSprite::Stretch() {
  // Looked up on each call, so the sprite may be added or its draw mode changed after this
  // component was created.
  auto* sprite = GetNode().Get<SpriteRenderer>();
  if (!sprite || sprite->drawMode == DrawMode::Simple) {
    return Log::Info("Sprite's draw mode must be sliced or tiled. Won't stretch.");
  }
  const Vec2 view = Engine::Get().GetScreen().ViewInUnits().Size();
  switch (_stretchMode) {
    case EStretchMode::Horizontal: sprite->size.x = view.x; break;
    case EStretchMode::Vertical: sprite->size.y = view.y; break;
    case EStretchMode::Both: sprite->size = view; break;
    default: return Log::Info("Unknown stretch mode: {}", static_cast<int>(_stretchMode));
  }
}

}  // namespace brinewick
