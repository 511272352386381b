#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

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
    engine->input.OnFingerUp.Add([this](const Touch&) { heard += "lifted "; });
  }

  std::string heard;
  DrawOrder order;
};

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
  nested.GetRenderer()->sorting.layer = SortingLayer::Overlay;
  EXPECT_EQ(Drawn(), "abdeOc");
  EXPECT_EQ(Hit(), "c");
}

TEST_F(InputTest, TheOrderFollowsAChangeThatLeavesTheSameNodesToDraw) {
  Node& a = AddSquare(Scene(), "a", {}, 2);
  Node& b = AddSquare(Scene(), "b", {}, 1);
  AddSquare(Scene(), "c", {});
  EXPECT_EQ(Drawn(), "abc");
  EXPECT_EQ(Drawn(), "abc");
  a.SetPosition({0, 0, 0});
  EXPECT_EQ(Drawn(), "bac");
  b.GetRenderer()->sorting.order = 1;
  EXPECT_EQ(Drawn(), "acb");
  a.GetRenderer()->SetEnabled(false);
  AddSquare(Scene(), "d", {.order = -1});
  EXPECT_EQ(Drawn(), "dcb");
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameCountsAndTheButtonHearsItFirst) {
  AddListener();
  const Vec2 middle = engine->GetScreen().ToPixels({});
  engine->input.FingerDown(0, middle);
  engine->input.FingerUp(0, middle);
  RunFrames();
  ASSERT_EQ(engine->input.Touches().size(), 1U);
  EXPECT_EQ(engine->input.Touches()[0].phase, TouchPhase::Began);
  RunFrames(2);
  EXPECT_EQ(heard, "down up lifted ");
  EXPECT_TRUE(engine->input.Touches().empty());
}

TEST_F(InputTest, LeavingTheColliderOrGoingToTheBackgroundExitsBeforeTheRelease) {
  AddListener();
  Press({});
  MoveTo({1, 0});
  MoveTo({5, 0});
  Release({5, 0});
  EXPECT_EQ(std::exchange(heard, ""), "down drag exit drag up lifted ");

  Press({});
  engine->SetPaused(true);
  engine->SetPaused(false);
  RunFrames();
  EXPECT_EQ(heard, "down exit up lifted ");
}

}  // namespace
}  // namespace brinewick
