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

/// Gives each plot, of which only the size and the group are read, a place on square pages, and returns the number of
/// pages. Of the first page only the upper `firstPageHeight` is used. What is left of the pages goes to `free`, as
/// rectangles that do not overlap, the largest of each page first.
int Pack(std::vector<Plot>& plots, int pageSide, int firstPageHeight, std::vector<Plot>& free);

}  // namespace brinewick
