#pragma once

#include <array>
#include <filesystem>
#include <span>

#include "engine/render/atlas.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace brinewick {

/// The layer at which the pages of each level begin.
using FirstLayers = std::array<int, kPageLevels>;

/// Makes the pages the layers of `texture`, so that no change of page ever ends a batch. Throws for a broken page.
/// The smaller levels follow, four and sixteen to a layer. They are no mipmaps of GL's, because picking a level for
/// each pixel, and not for each quad, slows a software rasteriser by a quarter.
FirstLayers UploadPages(const GlTexture& texture, std::span<const std::filesystem::path> pages);

/// The pixels of a render texture. They are an array of one layer, which the same shader can read as the atlas.
struct GlTarget {
  GlTarget(const RenderTexture& owner, IVec2 pixels);

  std::weak_ptr<const RenderTexture> owner;
  IVec2 pixels;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

}  // namespace brinewick
