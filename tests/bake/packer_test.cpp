#include "art/packer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brinewick {
namespace {

constexpr int kSide = 100;

bool Overlap(const Plot& a, const Plot& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// So many plots of one size and group.
void Add(std::vector<Plot>& plots, int count, int side, int group) {
  for (int i = 0; i < count; ++i) plots.push_back({.width = side, .height = side, .group = group});
}

struct Case {
  const char* name;
  int firstCount, firstSide, laterCount, laterSide;
  int pages, sharedPage, sharedTop;
};

// The first group fills a page and a little of the next, which the later group then shares; or it fills its pages to
// the foot, and the later group begins on a page of its own.
constexpr Case kCases[] = {{"SharesTheLastPageBelowTheFirstGroup", 5, 40, 12, 30, 3, 1, 40},
                           {"SharesNoPageThatTheFirstGroupFills", 4, 50, 1, 30, 2, -1, 0}};

class PackerTest : public testing::TestWithParam<Case> {};

TEST_P(PackerTest, SaysFromWhichRowTheSharedPageHoldsOnlyTheLaterGroup) {
  const Case& given = GetParam();
  std::vector<Plot> plots;
  Add(plots, given.firstCount, given.firstSide, 0);
  Add(plots, given.laterCount, given.laterSide, 1);
  std::vector<Plot> free;
  const Packing packing = Pack(plots, kSide, kSide, free);
  EXPECT_EQ(packing.pages, given.pages);
  EXPECT_EQ(packing.sharedPage, given.sharedPage);
  EXPECT_EQ(packing.sharedTop, given.sharedTop);
  // The plots and the free space cover every pixel of every page once.
  std::vector<Plot> all = plots;
  all.insert(all.end(), free.begin(), free.end());
  long covered = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    covered += static_cast<long>(all[i].width) * all[i].height;
    EXPECT_LE(all[i].x + all[i].width, kSide);
    EXPECT_LE(all[i].y + all[i].height, kSide);
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(Overlap(all[i], all[j])) << i << " and " << j;
  }
  EXPECT_EQ(covered, static_cast<long>(packing.pages) * kSide * kSide);
}

INSTANTIATE_TEST_SUITE_P(Groups, PackerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace brinewick
