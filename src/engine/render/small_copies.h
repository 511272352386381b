#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/page_layout.h"

namespace brinewick {

/// A place on a page of the atlas.
struct PagePlace {
  int page = 0;
  IVec2 corner;
};

/// A cell of a page to be copied, kShrink times smaller, to a place on a page.
struct SmallCopy {
  int page = 0;
  PageCell cell;
  PagePlace place;
};

/// Where the small copies of cells lie, in what the pages leave free. A cell gets its copy the first time something
/// of it is drawn small, so that the atlas needs no room for the copies of what never is.
class SmallCopies {
 public:
  explicit SmallCopies(std::vector<FreeArea> freeSpace = {});

  /// The place of the cell's copy, made now if the cell has none. None when the free space is full.
  std::optional<PagePlace> Place(int page, const PageCell& cell);
  /// The copies placed since the last call, which must be made before a frame that draws them.
  std::vector<SmallCopy> TakeNew() { return std::exchange(_new, {}); }

 private:
  /// A stretch of a free area's columns, and the row below which they are free.
  struct Step {
    int left;
    int width;
    int top;
  };
  /// A free area, filled from its top down.
  struct Shelf {
    FreeArea area;
    std::vector<Step> skyline;

    std::optional<IVec2> Fit(IVec2 size) const;
    void Take(IVec2 corner, IVec2 size);
  };

  std::map<std::tuple<int, int, int>, std::optional<PagePlace>> _places;
  std::vector<SmallCopy> _new;
  std::vector<Shelf> _shelves;
};

}  // namespace brinewick
