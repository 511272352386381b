#include "engine/render/small_copies.h"

#include <algorithm>
#include <utility>

namespace brinewick {
namespace {

int AreaOf(const auto& shelf) { return shelf.area.pixels.size.x * shelf.area.pixels.size.y; }

}  // namespace

SmallCopies::SmallCopies(std::vector<FreeArea> freeSpace) : _freeSpace(std::move(freeSpace)) { StartOver(); }

void SmallCopies::NextFrame() {
  ++_framesSinceStart;
  if (_isFull && _framesSinceStart >= kFramesBetweenStarts) StartOver();
}

void SmallCopies::StartOver() {
  // What was copied stays in the pixels until it is drawn over, and nothing draws from it unless it is placed again.
  _places.clear();
  _new.clear();
  _shelves.clear();
  for (const FreeArea& area : _freeSpace) {
    _shelves.push_back({area, {{area.pixels.corner.x, area.pixels.size.x, area.pixels.corner.y}}});
  }
  _isFull = false;
  _framesSinceStart = 0;
}

std::optional<PagePlace> SmallCopies::Place(int page, const PageCell& cell) {
  const IVec2 size{cell.size.x / kShrink, cell.size.y / kShrink};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const auto [found, isNew] = _places.try_emplace({page, cell.corner.x, cell.corner.y});
  if (!isNew) return found->second;
  // The smallest area that it fits, which keeps the large ones for large copies.
  Shelf* best = nullptr;
  std::optional<IVec2> corner;
  for (Shelf& shelf : _shelves) {
    if (best && AreaOf(shelf) >= AreaOf(*best)) continue;
    if (const std::optional<IVec2> fit = shelf.Fit(size)) {
      best = &shelf;
      corner = fit;
    }
  }
  if (best) {
    best->Take(*corner, size);
    found->second = PagePlace{best->area.page, *corner};
    _new.push_back({page, cell, *found->second});
    return found->second;
  }
  _isFull = _isFull || std::any_of(_freeSpace.begin(), _freeSpace.end(), [&](const FreeArea& area) {
              return size.x <= area.pixels.size.x && size.y <= area.pixels.size.y;
            });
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
