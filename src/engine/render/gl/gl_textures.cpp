/*
 * Makes array textures for the atlas and for render textures, and fills the atlas from the loader.
 * UploadPages allocates all the layers and then drains the loader through UploadNextBand, which
 * can also be called by itself later for pages that come after.
 */
#include "engine/render/gl/gl_textures.h"

#include <string_view>

#include "engine/render/huge_pages.h"
#include "engine/render/page_layout.h"
#include "engine/render/page_loader.h"

namespace brinewick {
namespace {

/// By RenderTextureFormat.
constexpr GLenum kTargetFormats[] = {GL_RGBA8, GL_RGB565, GL_RGBA4, GL_RGBA16F};

void Allocate(GLuint texture, GLenum format, IVec2 pixels, int layers) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, format, pixels.x, pixels.y, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void AllocatePages(GLuint texture, int pages) {
  // Must live until Allocate returns, because its destructor puts the allocator's usual settings
  // back. Each page counts for 4 * 2048 * 2048 bytes, which is 16 MiB.
  const HugePageOffer offer(pages * kBytesPerPage);
  Allocate(texture, GL_RGBA8, {kPageSize, kPageSize}, pages);
}

void Upload(const Image& image, IVec2 corner, int layer) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, image.width, image.height, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace

void UploadPages(const GlTexture& texture, PageLoader& pages, int pageCount) {
  AllocatePages(texture, pageCount);
  while (UploadNextBand(texture, pages)) {
  }
}

bool UploadNextBand(const GlTexture& texture, PageLoader& pages) {
  // Waits if the band is still being read. GL has copied the pixels when Upload returns, so the
  // next call may hand the band's memory back to its worker.
  const PageLoader::Band* band = pages.Next();
  if (!band) return false;
  const auto& [path, page, top] = band->file;
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  // Both offsets count: a file that starts at row 1416 of its page has its band from row 192 put
  // at row 1608.
  Upload(band->rows, {0, top + band->row}, page);
  return true;
}

GlTarget::GlTarget(const RenderTexture& owner, IVec2 pixels) : owner(owner.weak_from_this()), pixels(pixels) {
  // A half-float target that the driver cannot draw to becomes one of eight bits a channel.
  const RenderTextureFormat format =
      SupportsRenderTextureFormat(owner.format) ? owner.format : RenderTextureFormat::ARGB32;
  Allocate(texture, kTargetFormats[static_cast<int>(format)], pixels, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
}

bool SupportsRenderTextureFormat(RenderTextureFormat format) {
  if (format != RenderTextureFormat::ARGBHalf) return true;
  const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // GL gives null when it has no answer, which counts here as having no extensions.
  const std::string_view extensions = names ? names : "";
  return extensions.find("GL_EXT_color_buffer_half_float") != extensions.npos ||
         extensions.find("GL_EXT_color_buffer_float") != extensions.npos;
}

}  // namespace brinewick
