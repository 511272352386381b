#include <gtest/gtest.h>

#include "engine/render/small_copies.h"

namespace brinewick {
namespace {

PageCell Cell(int x, int y, int width, int height) { return {{x, y}, {width, height}}; }

bool Overlap(const SmallCopy& a, const SmallCopy& b) {
  const IVec2 sizeA{a.cell.size.x / kShrink, a.cell.size.y / kShrink};
  const IVec2 sizeB{b.cell.size.x / kShrink, b.cell.size.y / kShrink};
  return a.place.page == b.place.page && a.place.corner.x < b.place.corner.x + sizeB.x &&
         b.place.corner.x < a.place.corner.x + sizeA.x && a.place.corner.y < b.place.corner.y + sizeB.y &&
         b.place.corner.y < a.place.corner.y + sizeA.y;
}

TEST(SmallCopiesTest, CopiesFillTheFreeSpaceWithoutOverlapping) {
  // Two free areas: one 60 by 40 on page 1, and one 30 by 30 on page 0.
  const std::vector<FreeArea> free{{1, Cell(300, 600, 60, 40)}, {0, Cell(0, 900, 30, 30)}};
  SmallCopies copies(free);
  std::vector<SmallCopy> made;
  // Cells of 90 by 60 pixels have copies of 30 by 20. The smaller area takes the first, and the larger the next four,
  // two beside each other and two below.
  for (int i = 0; i < 7; ++i) {
    const std::optional<PagePlace> place = copies.Place(2, Cell(90 * i, 0, 90, 60));
    for (const SmallCopy& copy : copies.TakeNew()) made.push_back(copy);
    if (i < 5) {
      ASSERT_TRUE(place) << i;
    } else {
      EXPECT_FALSE(place) << i;
    }
  }
  ASSERT_EQ(made.size(), 5u);
  for (std::size_t i = 0; i < made.size(); ++i) {
    const FreeArea& area = made[i].place.page == 1 ? free[0] : free[1];
    const IVec2 corner = made[i].place.corner;
    EXPECT_GE(corner.x, area.pixels.corner.x);
    EXPECT_GE(corner.y, area.pixels.corner.y);
    EXPECT_LE(corner.x + 30, area.pixels.corner.x + area.pixels.size.x);
    EXPECT_LE(corner.y + 20, area.pixels.corner.y + area.pixels.size.y);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(made[i], made[j])) << i << " " << j;
  }
  EXPECT_EQ(made[0].place.page, 0);
  EXPECT_EQ(made[4].place.page, 1);

  // Once full, the copies start over a while later, with what is drawn then.
  for (int frame = 1; frame < SmallCopies::kFramesBetweenStarts; ++frame) copies.NextFrame();
  EXPECT_FALSE(copies.Place(2, Cell(90 * 6, 0, 90, 60)));
  copies.NextFrame();
  const std::optional<PagePlace> fresh = copies.Place(2, Cell(90 * 6, 0, 90, 60));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->page, 0);
  EXPECT_EQ(fresh->corner, made[0].place.corner);
  EXPECT_EQ(copies.TakeNew().size(), 1u);
}

TEST(SmallCopiesTest, ACellTooLargeForAnyFreeAreaNeverStartsThemOver) {
  SmallCopies copies({{0, Cell(0, 0, 40, 40)}});
  ASSERT_TRUE(copies.Place(0, Cell(300, 0, 60, 60)));
  EXPECT_EQ(copies.TakeNew().size(), 1u);
  EXPECT_FALSE(copies.Place(0, Cell(600, 0, 150, 60)));
  for (int frame = 0; frame < SmallCopies::kFramesBetweenStarts; ++frame) copies.NextFrame();
  // The copy that was made is kept, and not made again.
  EXPECT_TRUE(copies.Place(0, Cell(300, 0, 60, 60)));
  EXPECT_TRUE(copies.TakeNew().empty());
}

TEST(SmallCopiesTest, ACellIsCopiedOnceAndAnEmptyOneNever) {
  SmallCopies copies({{0, Cell(0, 0, 100, 100)}});
  const std::optional<PagePlace> first = copies.Place(3, Cell(30, 60, 60, 60));
  ASSERT_TRUE(first);
  EXPECT_EQ(copies.TakeNew().size(), 1u);
  const std::optional<PagePlace> again = copies.Place(3, Cell(30, 60, 60, 60));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->corner, first->corner);
  EXPECT_TRUE(copies.TakeNew().empty());
  // The same corner of another page is another cell.
  EXPECT_NE(copies.Place(4, Cell(30, 60, 60, 60))->corner, first->corner);
  EXPECT_FALSE(copies.Place(3, Cell(0, 0, 0, 0)));
  EXPECT_FALSE(SmallCopies().Place(0, Cell(0, 0, 30, 30)));
}

}  // namespace
}  // namespace brinewick
