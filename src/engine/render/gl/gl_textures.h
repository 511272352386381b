#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace brinewick {

class PageLoader;

/// Makes the pages the layers of `texture`, so that no change of page ever ends a batch. Throws for a broken page.
/// What is drawn small has copies in the pages' free space, which the device makes as they are first needed. They are
/// no mipmaps of GL's, because picking a level for each pixel, and not for each quad, slows a software rasteriser by
/// a quarter, and mipmaps would take memory for what is never drawn small.
/// The texture has `pageCount` layers, of which those that `pages` reads are filled now, and the others later.
void UploadPages(const GlTexture& texture, PageLoader& pages, int pageCount);
/// Fills in the next band of a page that came later. False once there is none left.
bool UploadNextBand(const GlTexture& texture, PageLoader& pages);

/// The pixels of a render texture. They are an array of one layer, which the same shader can read as the atlas.
struct GlTarget {
  GlTarget(const RenderTexture& owner, IVec2 pixels);

  std::weak_ptr<const RenderTexture> owner;
  IVec2 pixels;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

}  // namespace brinewick
