/*
 * Checks where slots and carousel dots are placed, and that a hidden menu group lets presses
 * through. The helpers change nodes that the test owns, so the results are read from positions,
 * colours and opacity. The dots' vector is passed from call to call, and so is what it already
 * holds.
 */
#include "graphics/layout.h"

#include <gmock/gmock.h>

#include "engine/input/box_collider.h"
#include "graphics_test.h"

namespace brinewick {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using LayoutTest = GraphicsTest;

TEST_F(LayoutTest, SlotsStandInACentredRowThatIsSqueezedWhenTooLong) {
  // Three slots 3 apart would span 6, more than the 4 between -2 and 2. They start at -3 all the
  // same, but stand 4 / 3 apart.
  const std::pair<float, std::vector<float>> kRows[] = {{1, {0}}, {1, {-1, 0, 1}}, {3, {-3, -1.667f, -0.333f}}};
  Node& slot = Scene().AddChild("Slot", {9, 4});
  for (const auto& [separation, expected] : kRows) {
    const int count = static_cast<int>(expected.size());
    for (int i = 0; i < count; ++i) {
      GorbTools::SetItemSlotsLine(slot, i, count, -2, 2, separation);
      EXPECT_NEAR(slot.Position().x, expected[i], 0.001) << separation;
    }
  }
  EXPECT_EQ(slot.Position().y, 4);
}

TEST_F(LayoutTest, DotsAreReusedCentredAndOnlyTheCurrentIsDark) {
  std::vector<SpriteRenderer*> dots;
  GorbTools::AddCarouselDotToParent(2, 0, Scene(), dots, {}, 0);
  // The first call left dot 0 dark, so this one must turn it white again, besides adding three
  // dots and spreading all five 0.83 apart around 0.
  GorbTools::AddCarouselDotToParent(5, 2, Scene(), dots, {}, 0);
  std::vector<float> places;
  for (const SpriteRenderer* dot : dots) {
    places.push_back(dot->GetNode().Position().x);
    EXPECT_EQ(dot->color, dot == dots[2] ? Art().DarkBlueTxt : kWhite);
  }
  EXPECT_THAT(places, Pointwise(FloatNear(0.001f), {-1.66f, -0.83f, 0.0f, 0.83f, 1.66f}));
}

TEST_F(LayoutTest, AHiddenMenuGroupTakesNoPresses) {
  auto& group = Scene().AddChild("Menu").Add<SortingGroup>();
  group.GetNode().AddChild("Control").Add<BoxCollider>();
  for (const bool show : {false, true}) {
    GorbTools::ShowMenuGroup(group, show);
    Press({0, 0});
    EXPECT_EQ(engine->input.IsPointerOverUi(0), show);
    EXPECT_EQ(group.opacity, show ? 1 : 0);
    // Lifts the finger, so that the next round begins with a new press.
    Release({0, 0});
  }
}

}  // namespace
}  // namespace brinewick
