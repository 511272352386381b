#pragma once

#include <vector>

namespace brinewick {

/// A rectangle on a page, from its upper left corner.
struct Plot {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  /// The plots of group 0 go on the first pages; those of group 1 fill what they leave of the last, and the pages
  /// after.
  int group = 0;
};

/// How the plots were laid out.
struct Packing {
  int pages = 0;
  /// The page that both groups share, or -1, and the row from which it holds only plots of group 1, so that the rows
  /// above it hold all that group 0 has there.
  int sharedPage = -1;
  int sharedTop = 0;
};

/// Gives each plot, of which only the size and the group are read, a place on square pages. Of the first page only the
/// upper `firstPageHeight` is used. What is left of the pages goes to `free`, as rectangles that do not overlap, the
/// largest of each page first.
Packing Pack(std::vector<Plot>& plots, int pageSide, int firstPageHeight, std::vector<Plot>& free);

}  // namespace brinewick
