#include "art/packer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace brinewick {
namespace {

int Right(const Plot& plot) { return plot.x + plot.width; }
int Bottom(const Plot& plot) { return plot.y + plot.height; }

bool Overlap(const Plot& a, const Plot& b) {
  return a.x < Right(b) && b.x < Right(a) && a.y < Bottom(b) && b.y < Bottom(a);
}

bool Holds(const Plot& outer, const Plot& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) && Bottom(inner) <= Bottom(outer);
}

/// What is still free of one page, as all the largest rectangles that fit there. They overlap.
class FreeSpace {
 public:
  explicit FreeSpace(const Plot& page) : _gaps{page} {}

  /// Puts the plot into the gap that it fits most snugly. False when it fits none.
  bool Place(Plot& plot) {
    const auto slack = [&](const Plot& gap) -> std::pair<int, int> {
      return std::minmax(gap.width - plot.width, gap.height - plot.height);
    };
    std::optional<Plot> best;
    for (const Plot& gap : _gaps) {
      if (slack(gap).first >= 0 && (!best || slack(gap) < slack(*best))) best = gap;
    }
    if (!best) return false;
    plot = {best->page, best->x, best->y, plot.width, plot.height, plot.group};
    Take(plot);
    return true;
  }

  /// Hands out all that is free, in rectangles that do not overlap.
  void Drain(std::vector<Plot>& free) {
    while (!_gaps.empty()) {
      const Plot largest = *std::ranges::max_element(_gaps, {}, [](const Plot& gap) { return gap.width * gap.height; });
      free.push_back(largest);
      Take(largest);
    }
  }

 private:
  void Take(const Plot& plot) {
    for (const Plot& gap : std::exchange(_gaps, {})) {
      if (!Overlap(gap, plot)) {
        Keep(gap);
        continue;
      }
      Keep({gap.page, gap.x, gap.y, plot.x - gap.x, gap.height});
      Keep({gap.page, gap.x, gap.y, gap.width, plot.y - gap.y});
      Keep({gap.page, Right(plot), gap.y, Right(gap) - Right(plot), gap.height});
      Keep({gap.page, gap.x, Bottom(plot), gap.width, Bottom(gap) - Bottom(plot)});
    }
  }

  void Keep(const Plot& gap) {
    if (gap.width <= 0 || gap.height <= 0) return;
    if (std::ranges::any_of(_gaps, [&](const Plot& other) { return Holds(other, gap); })) return;
    std::erase_if(_gaps, [&](const Plot& other) { return Holds(gap, other); });
    _gaps.push_back(gap);
  }

  std::vector<Plot> _gaps;
};

}  // namespace

Packing Pack(std::vector<Plot>& plots, int pageSide, int firstPageHeight, std::vector<Plot>& free) {
  // Group by group, and within one the large first, so that the small can fill what is left between them.
  std::vector<Plot*> largestFirst;
  for (Plot& plot : plots) largestFirst.push_back(&plot);
  std::ranges::stable_sort(largestFirst, std::less{},
                           [](const Plot* plot) { return std::pair(plot->group, -(plot->width + plot->height)); });

  Packing packing;
  std::vector<FreeSpace> pages{FreeSpace({0, 0, 0, pageSide, firstPageHeight})};
  // The first page that the current group may use.
  std::size_t groupStart = 0;
  int group = largestFirst.empty() ? 0 : largestFirst.front()->group;
  for (Plot* plot : largestFirst) {
    if (plot->group != group) {
      group = plot->group;
      // A group begins on the last page of the one before, so that no page is left half empty: the pages are the
      // texture's layers, and memory is counted in whole layers. The rows below the group before are the next's.
      groupStart = pages.size() - 1;
      const int last = static_cast<int>(groupStart);
      int top = 0;
      for (const Plot& placed : plots) {
        if (placed.page == last && placed.group < group) top = std::max(top, Bottom(placed));
      }
      if (top > 0 && top < (last == 0 ? firstPageHeight : pageSide)) packing = {0, last, top};
    }
    const auto open = std::ranges::subrange(pages.begin() + static_cast<std::ptrdiff_t>(groupStart), pages.end());
    if (std::ranges::any_of(open, [&](FreeSpace& page) { return page.Place(*plot); })) continue;
    pages.emplace_back(Plot{static_cast<int>(pages.size()), 0, 0, pageSide, pageSide}).Place(*plot);
  }
  for (FreeSpace& page : pages) page.Drain(free);
  packing.pages = static_cast<int>(pages.size());
  return packing;
}

}  // namespace brinewick
