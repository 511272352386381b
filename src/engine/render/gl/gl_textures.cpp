#include "engine/render/gl/gl_textures.h"

#include <future>
#include <string_view>

namespace brinewick {
namespace {

/// Each page in flight holds 21 MB.
constexpr int kPagesInFlight = 3;

/// By RenderTextureFormat.
constexpr GLenum kTargetFormats[] = {GL_RGBA8, GL_RGB565, GL_RGBA4, GL_RGBA16F};

/// Reads one page after another on a worker thread, always into the same memory.
class PageLoader {
 public:
  using Levels = std::array<Image, kPageLevels>;

  PageLoader() {
    // Memory that a worker had asked for would never go back to the system.
    for (int level = 0; level < kPageLevels; ++level) _levels[level].pixels.reserve(kPageSize * kPageSize >> 2 * level);
  }

  void Start(const std::filesystem::path& page) {
    _loading = std::async(std::launch::async, [this, page] { Load(page); });
  }
  const Levels& Wait() {
    _loading.get();
    return _levels;
  }

 private:
  void Load(const std::filesystem::path& page) {
    ReadPngInto(page, _levels[0]);
    if (_levels[0].width != kPageSize || _levels[0].height > kPageSize) {
      throw std::runtime_error(page.string() + " is broken: it is not the size of a page");
    }
    for (int level = 1; level < kPageLevels; ++level) _levels[level - 1].HalveInto(_levels[level]);
  }

  Levels _levels;
  std::future<void> _loading;
};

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
  const int pageCount = static_cast<int>(pages.size());
  std::array<PageLoader, kPagesInFlight> loaders;
  const auto start = [&](int page) {
    if (page < pageCount) loaders[page % kPagesInFlight].Start(pages[page]);
  };
  for (int page = 0; page < kPagesInFlight; ++page) start(page);

  FirstLayers firstLayers;
  int layerCount = 0;
  for (int level = 0; level < kPageLevels; ++level) {
    const int perLayer = 1 << 2 * level;
    firstLayers[level] = layerCount;
    layerCount += (pageCount + perLayer - 1) / perLayer;
  }
  Allocate(texture, GL_RGBA8, {kPageSize, kPageSize}, layerCount);

  for (int page = 0; page < pageCount; ++page) {
    const PageLoader::Levels& levels = loaders[page % kPagesInFlight].Wait();
    for (int level = 0; level < kPageLevels; ++level) UploadCell(levels[level], page, firstLayers[level]);
    start(page + kPagesInFlight);
  }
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
