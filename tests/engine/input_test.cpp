/*
 * Checks which collider a touch reaches and what its handler is told. Squares that overlap at the
 * origin show that drawing and hits follow the same order, and a Listener writes down the pointer
 * calls it gets, so that their sequence can be compared as one string. Presses go through the
 * fixture's helpers, or straight to the input where both ends must fall within one frame. The
 * HitAreas tests need no engine: they measure how far small controls grow to suit a fingertip
 * without taking ground from others.
 */
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

// Writes to a string owned by the test, which therefore has to outlive the calls.
class Listener : public Component, public PointerHandler {
 public:
  explicit Listener(std::string& heard) : _heard(heard) {}
  void OnPointerDown(const Touch&) override { _heard += "down "; }
  void OnPointerExit(const Touch&) override { _heard += "exit "; }
  void OnDrag(const Touch&) override { _heard += "drag "; }
  void OnPointerUp(const Touch&) override { _heard += "up "; }

 private:
  std::string& _heard;
};

class InputTest : public EngineTest {
 protected:
  // The squares have no picture and the same place, so only sorting, depth and position in the
  // tree decide their order. The collider reaches 2 units each way.
  static Node& AddSquare(Node& parent, std::string name, Sorting sorting, float depth = 0) {
    Node& node = parent.AddChild(std::move(name), {0, 0, depth});
    node.Add<SpriteRenderer>(nullptr, sorting);
    node.Add<BoxCollider>(Vec2{4, 4});
    return node;
  }
  /// Kept from call to call, as a frame keeps it, so that its last order is tried first.
  std::string Drawn() {
    std::string names;
    for (const DrawOrder::Item& item : order.Renderers(engine->Root())) names += item.node->Name();
    return names;
  }
  std::string Hit() const { return engine->input.ColliderAt({})->GetNode().Name(); }
  void AddListener() {
    AddSquare(Scene(), "button", {}).Add<Listener>(heard);
    // Subscribed to every lifted finger, not to the button, so the text shows which of the two
    // hears a release first.
    engine->input.OnFingerUp.Add([this](const Touch&) { heard += "lifted "; });
  }

  std::string heard;
  DrawOrder order;
};

// Layer counts before order, then greater depth is drawn first. A group is sorted as one item by
// its own values, so the panel layer of d and the 200 of c matter only inside their groups: c lies
// in a group of order 0 and comes before d, and both come before e at 6.
TEST_F(InputTest, DrawingAndHitsFollowLayerOrderDepthAndGroups) {
  Node& top = AddSquare(Scene(), "f", {SortingLayer::Hud, -9});
  Node& group = Scene().AddChild("group");
  group.Add<SortingGroup>(Sorting{.order = 5});
  AddSquare(group, "d", {SortingLayer::Panel, 99});
  Node& inner = group.AddChild("inner");
  inner.Add<SortingGroup>();
  Node& nested = AddSquare(inner, "c", {.order = 200});
  AddSquare(Scene(), "e", {.order = 6});
  AddSquare(Scene(), "b", {}, 1);
  AddSquare(Scene(), "a", {}, 2);
  EXPECT_EQ(Drawn(), "abcdef");

  top.GetRenderer()->SetEnabled(false);
  EXPECT_EQ(Drawn(), "abcde");
  EXPECT_EQ(Hit(), "f") << "a collider shields without a picture or a handler";

  AddSquare(Scene(), "O", {SortingLayer::Overlay, 0});
  // The overlay layer lifts a node out of its groups. It is then compared with O directly, and its
  // 200 puts it on top.
  nested.GetRenderer()->sorting.layer = SortingLayer::Overlay;
  EXPECT_EQ(Drawn(), "abdeOc");
  EXPECT_EQ(Hit(), "c");
}

TEST_F(InputTest, TheOrderFollowsAChangeThatLeavesTheSameNodesToDraw) {
  Node& a = AddSquare(Scene(), "a", {}, 2);
  Node& b = AddSquare(Scene(), "b", {}, 1);
  AddSquare(Scene(), "c", {});
  EXPECT_EQ(Drawn(), "abc");
  // Nothing has changed, so the order kept from the first call has to hold as it is.
  EXPECT_EQ(Drawn(), "abc");
  // At equal depth a and c fall back on the order in which they were added.
  a.SetPosition({0, 0, 0});
  EXPECT_EQ(Drawn(), "bac");
  b.GetRenderer()->sorting.order = 1;
  EXPECT_EQ(Drawn(), "acb");
  // One node leaves and one arrives, so the number to draw stays three; comparing counts alone
  // would keep the old order.
  a.GetRenderer()->SetEnabled(false);
  AddSquare(Scene(), "d", {.order = -1});
  EXPECT_EQ(Drawn(), "dcb");
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameCountsAndTheButtonHearsItFirst) {
  AddListener();
  const Vec2 middle = engine->GetScreen().ToPixels({});
  // Both calls come before any frame. The first frame still reports the touch as begun, and the
  // release follows in the next, so a quick tap is not lost.
  engine->input.FingerDown(0, middle);
  engine->input.FingerUp(0, middle);
  RunFrames();
  ASSERT_EQ(engine->input.Touches().size(), 1U);
  EXPECT_EQ(engine->input.Touches()[0].phase, TouchPhase::Began);
  RunFrames(2);
  EXPECT_EQ(heard, "down up lifted ");
  EXPECT_TRUE(engine->input.Touches().empty());
}

// At 1 the finger is still on the square, at 5 it is past the edge at 2. The button hears the exit
// before the drag that caused it, and goes on hearing drags and the release after that.
TEST_F(InputTest, LeavingTheColliderOrGoingToTheBackgroundExitsBeforeTheRelease) {
  AddListener();
  Press({});
  MoveTo({1, 0});
  MoveTo({5, 0});
  Release({5, 0});
  EXPECT_EQ(std::exchange(heard, ""), "down drag exit drag up lifted ");

  Press({});
  // Pausing ends the press by itself: exit, up and lifted arrive although the finger is never
  // released here.
  engine->SetPaused(true);
  engine->SetPaused(false);
  RunFrames();
  EXPECT_EQ(heard, "down exit up lifted ");
}

TEST_F(InputTest, OnlyAFingerThatComesDownAlonePlays) {
  AddListener();
  // A second finger ends the first one's press unfinished, and neither plays until both have lifted.
  Press({}, 1);
  Press({1, 0}, 2);
  MoveTo({1, 1}, 1);
  Release({1, 0}, 2);
  // Finger 2 has gone but finger 1 still rests on the screen, so this press is not alone either
  // and stays unheard.
  Press({}, 3);
  Release({}, 3);
  Release({1, 1}, 1);
  EXPECT_EQ(std::exchange(heard, ""), "down exit up lifted ");
  Tap({});
  EXPECT_EQ(heard, "down up lifted ");
}

/// Rectangles by their corners, in units: a fingertip needs 2.75.
constexpr Rect Box(float left, float bottom, float right, float top) { return {{left, bottom}, {right, top}}; }

TEST(HitAreasTest, AControlGrowsToAFingertipAboutItsMiddleWhereItsNeighboursLeaveRoom) {
  struct Case {
    const char* what;
    std::vector<HitTarget> targets;
    Rect area;
    /// Of the target measured.
    std::size_t which = 0;
  };
  // Targets are listed from back to front. A width of 1 lacks 1.75, which is 0.875 at each side
  // when alone. Beside a small neighbour one unit away it gets 0.5 of the gap and the other 1.25
  // at the far side, which again makes 2.75. Hemmed in from -0.2 to 1.5 it stays at 1.7, as
  // reaching full size matters less than keeping off the others.
  const Case cases[] = {
      {"alone, about its middle", {{Box(0, 0, 1, 2), true}}, Box(-0.875F, -0.375F, 1.875F, 2.375F)},
      {"large enough already", {{Box(0, 0, 3, 3), true}}, Box(0, 0, 3, 3)},
      {"no control: a shield", {{Box(0, 0, 1, 1), false}}, Box(0, 0, 1, 1)},
      {"squeezed flat while it grows into sight", {{Box(0, 0, 0, 1), true}}, Box(0, 0, 0, 1)},
      {"beside a small one, half the gap each",
       {{Box(0, 0, 1, 3), true}, {Box(2, 0, 3, 3), true}},
       Box(-1.25F, 0, 1.5F, 3)},
      {"beside a large one, the whole gap and the rest at its other side",
       {{Box(0, 0, 1, 3), true}, {Box(1.3F, 0, 5, 3), true}},
       Box(-1.45F, 0, 1.3F, 3)},
      {"hemmed in at both sides: all the room there is",
       {{Box(0, 0, 1, 3), true}, {Box(-0.5F, 0, -0.2F, 3), false}, {Box(1.5F, 0, 5, 3), false}},
       Box(-0.2F, 0, 1.5F, 3)},
      {"a neighbour that is free at its other side leaves the room between them",
       {{Box(0, 0, 3, 2), true}, {Box(0, 2.2F, 3, 4.5F), true}, {Box(0, -1, 3, -0.2F), false}},
       Box(0, -0.2F, 3, 2.2F)},
      {"under a panel that covers it, out of reach",
       {{Box(0, 0, 1, 1), true}, {Box(-5, -5, 5, 5), false}},
       Box(0, 0, 1, 1)},
      {"on a panel below it, which is no neighbour",
       {{Box(-5, -5, 5, 5), false}, {Box(0, 0, 1, 1), true}},
       Box(-0.875F, -0.875F, 1.875F, 1.875F),
       1},
  };
  for (const Case& test : cases) {
    const Rect area = HitAreas(test.targets).Of(test.which);
    EXPECT_NEAR(area.min.x, test.area.min.x, 1e-4F) << test.what;
    EXPECT_NEAR(area.min.y, test.area.min.y, 1e-4F) << test.what;
    EXPECT_NEAR(area.max.x, test.area.max.x, 1e-4F) << test.what;
    EXPECT_NEAR(area.max.y, test.area.max.y, 1e-4F) << test.what;
  }
}

TEST(HitAreasTest, NeighboursInARowOrAtCornersNeverShareAPoint) {
  // Small keys close together, as a keypad would be, at every spacing.
  for (const float gap : {0.F, 0.1F, 0.4F, 1.F, 3.F}) {
    std::vector<HitTarget> keys;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Keys repeat at their own size plus the gap, so at a gap of 0 they touch; a shared edge
        // must not count as an overlap.
        const float left = static_cast<float>(column) * (1.2F + gap), bottom = static_cast<float>(row) * (1.5F + gap);
        keys.push_back({Box(left, bottom, left + 1.2F, bottom + 1.5F), true});
      }
    }
    const HitAreas areas(keys);
    for (std::size_t one = 0; one < keys.size(); ++one) {
      const Rect area = areas.Of(one);
      // A middle key gets half of the gap at each side, which makes 1.2 plus the gap. That reaches
      // 2.75 from 1.55 on, so closer rows are excused.
      EXPECT_TRUE(area.Size().x >= kSmallestHitSide - 1e-4F || gap < 1.55F) << gap;
      for (std::size_t other = one + 1; other < keys.size(); ++other) {
        EXPECT_FALSE(area.Overlaps(areas.Of(other))) << "keys " << one << " and " << other << " at a gap of " << gap;
      }
    }
  }
}

// The button's half unit grows to 1.375 each way: 1.3 reaches it and 1.5 falls to the panel. The
// panel lies below it and does not limit the growth.
TEST_F(InputTest, APressNearASmallControlReachesItButNotThroughWhatCoversIt) {
  Node& panel = AddSquare(Scene(), "panel", {});
  panel.GetCollider()->size = {10, 10};
  Node& button = AddSquare(Scene(), "button", {.order = 1});
  button.GetCollider()->size = {1, 1};
  button.Add<Listener>(heard);
  const auto hit = [this](Vec2 point) { return engine->input.ColliderAt(point)->GetNode().Name(); };
  EXPECT_EQ(hit({1.3F, 0}), "button") << "within a fingertip of it";
  EXPECT_EQ(hit({1.5F, 0}), "panel");
  Press({1.3F, -1.3F});
  Release({1.3F, -1.3F});
  EXPECT_EQ(std::exchange(heard, ""), "down up ");

  // Something in front covers the grown area as well, so the same point no longer reaches the
  // button.
  AddSquare(Scene(), "shade", {.order = 2}).GetCollider()->size = {20, 20};
  EXPECT_EQ(hit({1.3F, 0}), "shade");
}

}  // namespace
}  // namespace brinewick
