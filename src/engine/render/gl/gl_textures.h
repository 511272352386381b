#pragma once

#include <filesystem>
#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace brinewick {

/// Makes the pages the layers of `texture`, so that no change of page ever ends a batch. Throws for a broken page.
void UploadPages(const GlTexture& texture, std::span<const std::filesystem::path> pages);

/// The pixels of a render texture. They are an array of one layer, which the same shader can read as the atlas.
struct GlTarget {
  GlTarget(const RenderTexture& owner, IVec2 pixels);

  std::weak_ptr<const RenderTexture> owner;
  IVec2 pixels;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

}  // namespace brinewick
