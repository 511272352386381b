#include "engine/render/small_copies.h"

#include <algorithm>

namespace brinewick {

SmallCopies::SmallCopies(std::vector<FreeArea> freeSpace) {
  for (const FreeArea& area : freeSpace) {
    _shelves.push_back({area, {{area.pixels.corner.x, area.pixels.size.x, area.pixels.corner.y}}});
  }
}

std::optional<PagePlace> SmallCopies::Place(int page, const PageCell& cell) {
  const IVec2 size{cell.size.x / kShrink, cell.size.y / kShrink};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const auto [found, isNew] = _places.try_emplace({page, cell.corner.x, cell.corner.y});
  if (!isNew) return found->second;
  for (Shelf& shelf : _shelves) {
    const std::optional<IVec2> corner = shelf.Fit(size);
    if (!corner) continue;
    shelf.Take(*corner, size);
    found->second = PagePlace{shelf.area.page, *corner};
    _new.push_back({page, cell, *found->second});
    break;
  }
  return found->second;
}

std::optional<IVec2> SmallCopies::Shelf::Fit(IVec2 size) const {
  const int right = area.pixels.corner.x + area.pixels.size.x;
  const int bottom = area.pixels.corner.y + area.pixels.size.y;
  // The highest place along the skyline, so that the copies fill the area from its top down.
  std::optional<IVec2> best;
  for (std::size_t first = 0; first < skyline.size(); ++first) {
    const int left = skyline[first].left;
    if (left + size.x > right) break;
    int top = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].left < left + size.x; ++i) {
      top = std::max(top, skyline[i].top);
    }
    if (top + size.y <= bottom && (!best || top < best->y)) best = IVec2{left, top};
  }
  return best;
}

void SmallCopies::Shelf::Take(IVec2 corner, IVec2 size) {
  const int right = corner.x + size.x;
  std::vector<Step> steps;
  for (const Step& step : skyline) {
    const int stepRight = step.left + step.width;
    if (stepRight <= corner.x || step.left >= right) {
      steps.push_back(step);
      continue;
    }
    if (step.left < corner.x) steps.push_back({step.left, corner.x - step.left, step.top});
    if (step.left <= corner.x) steps.push_back({corner.x, size.x, corner.y + size.y});
    if (stepRight > right) steps.push_back({right, stepRight - right, step.top});
  }
  // Neighbours at one height are one step, which keeps the skyline short.
  skyline.clear();
  for (const Step& step : steps) {
    if (!skyline.empty() && skyline.back().top == step.top) {
      skyline.back().width += step.width;
    } else {
      skyline.push_back(step);
    }
  }
}

}  // namespace brinewick
