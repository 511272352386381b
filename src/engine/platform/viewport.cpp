#include "engine/platform/viewport.h"

#include <algorithm>

namespace brinewick {

Viewport Viewport::Within(IVec2 window) {
  window = {std::max(window.x, 1), std::max(window.y, 1)};
  const IVec2 size{std::min(window.x, (window.y * 3 + 3) / 4), std::min(window.y, (window.x * 16 + 8) / 9)};
  // A single pixel to spare cannot be shared between two bars, so the picture takes it.
  const IVec2 origin{(window.x - size.x) / 2, (window.y - size.y) / 2};
  return {origin, {window.x - 2 * origin.x, window.y - 2 * origin.y}};
}

}  // namespace brinewick
