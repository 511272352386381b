/*
 * Turns the scene into a draw list: one pass for the screen, then one for each texture camera
 * whose texture the screen shows. The renderers are sorted once, and all passes walk the same
 * items. Each pass has its own painter, which appends to the shared list.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"

namespace brinewick {

const DrawList& FrameBuilder::Build(Engine& engine, std::span<const PageRows> missing) {
  _list.Clear();
  _list.missing.assign(missing.begin(), missing.end());
  _smallCopies.NextFrame();
  const std::span<const DrawOrder::Item> items = _order.Renderers(engine.Root());
  const Screen& screen = engine.GetScreen();
  const Rect seen = screen.View();
  const IVec2 pixels{static_cast<int>(seen.Size().x), static_cast<int>(seen.Size().y)};
  const IVec2 origin{static_cast<int>(seen.min.x), static_cast<int>(seen.min.y)};
  const Camera* main = Camera::Main();
  const Rect view = screen.ViewInUnits();
  // Must come before the texture passes: IsOnScreen looks through the batches made here, and the
  // device takes the first pass for the screen.
  AddPass({nullptr, pixels, main ? main->background : kBlack, origin},
          {view.min + engine.ViewCentre(), view.max + engine.ViewCentre()}, items);

  for (const TextureCamera* camera : TextureCamera::All()) {
    const RenderTexture* texture = camera->targetTexture.get();
    if (!texture || !IsOnScreen(texture)) continue;
    const float height = camera->height;
    // The height is given and the width follows the texture's shape: 10 units high on 512 by 256
    // pixels makes 20 wide.
    const Vec2 size{height * static_cast<float>(texture->width) / static_cast<float>(texture->height), height};
    // Draws no more pixels than the screen has: a texture 2048 wide on a screen 1280 wide gets
    // 1280.
    AddPass({texture, {std::min(texture->width, pixels.x), std::min(texture->height, pixels.y)}, camera->background},
            Rect::Around(camera->GetNode().ToWorld().origin, size), items);
  }
  return _list;
}

void FrameBuilder::AddPass(const Pass& pass, const Rect& view, std::span<const DrawOrder::Item> items) {
  Painter painter(_list, pass, view);
  // Clearing keeps the memory, so later passes and frames reuse it.
  _clips.clear();
  for (const SpriteMask* mask : SpriteMask::All()) {
    if (const Rect clip = mask->WorldBounds(); clip.Overlaps(view)) _clips.push_back(clip);
  }
  for (const auto& [node, opacity] : items) {
    const Renderer& renderer = *node->GetRenderer();
    if (!renderer.onlyInsideMask) {
      painter.Begin(node->ToWorld(), opacity, nullptr);
      renderer.Draw(painter);
      continue;
    }
    // Drawn once for each mask in view, clipped to it, and not at all when no mask is in view.
    for (const Rect& clip : _clips) {
      painter.Begin(node->ToWorld(), opacity, &clip);
      renderer.Draw(painter);
    }
  }
}

bool FrameBuilder::IsOnScreen(const RenderTexture* texture) const {
  return std::any_of(_list.batches.begin(), _list.batches.end(),
                     [&](const Batch& batch) { return batch.texture == texture; });
}

}  // namespace brinewick
