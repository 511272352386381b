/*
 * Fits the game's picture into the window. `Frame` trims the safe area to the allowed shapes,
 * `View` builds the drawn area around it, and the rest follows from these two, worked out anew on
 * each call.
 */
#include "engine/scene/screen.h"

#include <algorithm>
#include <cmath>

namespace brinewick {

Rect Screen::Frame() const {
  const Vec2 low{std::max(safeArea.left, 0.F), std::max(safeArea.bottom, 0.F)};
  // At least one pixel remains each way, so later divisions by the frame's height never meet a
  // zero.
  const Vec2 high{std::max(pixelSize.x - safeArea.right, low.x + 1), std::max(pixelSize.y - safeArea.top, low.y + 1)};
  const Vec2 safe = high - low;
  // A 1920 by 1080 window without insets gives 810 by 1080, with a margin of 555 on either side.
  const Vec2 size{std::min(safe.x, std::round(safe.y * kWidest)), std::min(safe.y, std::round(safe.x / kNarrowest))};
  // A single pixel to spare cannot be shared between the two sides, so the frame takes it.
  const Vec2 margin{std::floor((safe.x - size.x) / 2), std::floor((safe.y - size.y) / 2)};
  return {low + margin, high - margin};
}

Rect Screen::View() const {
  const Rect frame = Frame();
  const float width = std::min(pixelSize.x, std::round(frame.Size().y * kWidestView));
  // Uneven insets move the frame off the window's middle, so the view is pushed back inside.
  const float left = std::clamp(std::floor(frame.Centre().x - width / 2), 0.F, pixelSize.x - width);
  return {{left, 0}, {left + width, pixelSize.y}};
}

Rect Screen::ViewInUnits() const {
  const Rect view = View();
  return {ToUnits(view.min), ToUnits(view.max)};
}

float Screen::Aspect() const {
  const Vec2 size = Frame().Size();
  return size.x / size.y;
}

}  // namespace brinewick
