#pragma once

#include <memory>

namespace brinewick {

enum class RenderTextureFormat { ARGB32, RGB565, ARGB4444, ARGBHalf };

/// Before there is a graphics device, only the formats that every device has are known to be supported.
bool SupportsRenderTextureFormat(RenderTextureFormat format);

/// A picture that a camera draws into and a quad shows. Make it with std::make_shared: its pixels are freed with it.
/// It never holds more pixels than the screen has, because they could not be seen.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  RenderTexture(int width, int height, RenderTextureFormat format) : width(width), height(height), format(format) {}

  const int width;
  const int height;
  const RenderTextureFormat format;
};

}  // namespace brinewick
