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
/// of it is drawn small, so that the atlas needs no room for the copies of what never is. When the room runs out, the
/// copies start over with what the next frames draw.
class SmallCopies {
 public:
  /// Frames at least between two fresh starts, so that a frame that needs more room than there is spends little on
  /// copies that do not fit.
  static constexpr int kFramesBetweenStarts = 120;

  explicit SmallCopies(std::vector<FreeArea> freeSpace = {});

  /// Before each frame is built.
  void NextFrame();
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

  void StartOver();

  std::vector<FreeArea> _freeSpace;
  std::map<std::tuple<int, int, int>, std::optional<PagePlace>> _places;
  std::vector<SmallCopy> _new;
  std::vector<Shelf> _shelves;
  /// A cell found no room that it would have had in the empty free space.
  bool _isFull = false;
  int _framesSinceStart = 0;
};

}  // namespace brinewick
