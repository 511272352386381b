#include "engine/render/gl/gl_textures.h"

#include <malloc.h>

#include <future>
#include <string_view>

namespace brinewick {
namespace {

/// Each page in flight holds 21 MB.
constexpr size_t kPagesInFlight = 4;

/// By RenderTextureFormat.
constexpr GLenum kTargetFormats[] = {GL_RGBA8, GL_RGB565, GL_RGBA4, GL_RGBA16F};

using Levels = std::array<Image, kPageLevels>;

Levels LoadLevels(const std::filesystem::path& page) {
  Levels levels{ReadPng(page)};
  if (levels[0].width != kPageSize || levels[0].height > kPageSize) {
    throw std::runtime_error(page.string() + " is broken: it is not the size of a page");
  }
  for (int level = 1; level < kPageLevels; ++level) levels[level] = levels[level - 1].Halved();
  return levels;
}

void Allocate(GLuint texture, GLenum format, IVec2 pixels, int layers) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, format, pixels.x, pixels.y, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Pages of one size fill the layers from `firstLayer` on, row by row.
void UploadCell(const Image& image, int page, int firstLayer) {
  const int side = image.width;
  const int across = kPageSize / side;
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, page % across * side, page / across % across * side,
                  firstLayer + page / (across * across), side, image.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

}  // namespace

FirstLayers UploadPages(const GlTexture& texture, std::span<const std::filesystem::path> pages) {
  std::vector<std::future<Levels>> loading;
  const auto loadUpTo = [&](size_t count) {
    while (loading.size() < std::min(count, pages.size())) {
      loading.push_back(std::async(std::launch::async, LoadLevels, pages[loading.size()]));
    }
  };
  loadUpTo(kPagesInFlight);

  const int pageCount = static_cast<int>(pages.size());
  FirstLayers firstLayers;
  int layerCount = 0;
  for (int level = 0; level < kPageLevels; ++level) {
    const int perLayer = 1 << 2 * level;
    firstLayers[level] = layerCount;
    layerCount += (pageCount + perLayer - 1) / perLayer;
  }
  Allocate(texture, GL_RGBA8, {kPageSize, kPageSize}, layerCount);

  for (int page = 0; page < pageCount; ++page) {
    loadUpTo(page + kPagesInFlight);
    const Levels levels = loading[page].get();
    for (int level = 0; level < kPageLevels; ++level) UploadCell(levels[level], page, firstLayers[level]);
  }
  // The allocator would keep the memory of the last pages for good.
  malloc_trim(0);
  return firstLayers;
}

GlTarget::GlTarget(const RenderTexture& owner, IVec2 pixels) : owner(owner.weak_from_this()), pixels(pixels) {
  const RenderTextureFormat format =
      SupportsRenderTextureFormat(owner.format) ? owner.format : RenderTextureFormat::ARGB32;
  Allocate(texture, kTargetFormats[static_cast<int>(format)], pixels, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
}

bool SupportsRenderTextureFormat(RenderTextureFormat format) {
  if (format != RenderTextureFormat::ARGBHalf) return true;
  const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const std::string_view extensions = names ? names : "";
  return extensions.find("GL_EXT_color_buffer_half_float") != extensions.npos ||
         extensions.find("GL_EXT_color_buffer_float") != extensions.npos;
}

}  // namespace brinewick
