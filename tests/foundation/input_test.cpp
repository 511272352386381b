/*
 * Drives buttons, stretched sprites, taps and swipes with simulated fingers, in units of the view.
 * The swipe tests put a Carousel behind the SwipeManager, which notes the turns asked of it as
 * text. SwipeManager keeps its drag and blocking flags in static members, so several tests check
 * that a flag is released again and not just set.
 */
#include <gmock/gmock.h>

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/gestures/stretch_sprite.h"
#include "foundation/gestures/swipe_manager.h"
#include "foundation/gestures/tap_detector.h"
#include "foundation/ui/game_button.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

using InputTest = EngineTest;

// The first tap goes to processInput, and once a callback overrides it, taps go there instead. The
// later presses leave the button, are cancelled or find it not interactable, so neither count
// grows.
TEST_F(InputTest, AButtonActsOnlyOnAPressThatEndsOnIt) {
  // Static, so that the handler can reach it without a capture, and cleared because it outlives a
  // run of the test.
  static std::vector<ButtonCode> sent;
  sent.clear();
  GameButton::processInput = [](ButtonCode code) { sent.push_back(code); };
  Node& node = Scene().AddChild("Button");
  node.Add<SpriteRenderer>(GetSprite("advert_bar")).Sliced({6, 2});
  node.Add<BoxCollider>();
  auto& button = node.Add<GameButton>(ButtonCode::ShopMenuBar);
  Tap({0, 0});

  int actions = 0;
  button.OverrideCallback([&] { ++actions; });
  Tap({2.5F, 0});
  EXPECT_EQ(actions, 1);

  Press({0, 0});
  // The bar reaches 3 units to either side: the tap at 2.5 was on it, while 5 is off it. Coming
  // back before the release does not revive the press.
  MoveTo({5, 0});
  MoveTo({0, 0});
  Release({0, 0});
  Press({0, 0});
  engine->input.CancelFingers();
  RunFrames(2);
  button.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(sent, testing::ElementsAre(ButtonCode::ShopMenuBar));
  GameButton::processInput = nullptr;
}

TEST_F(InputTest, AStretchedSpriteFillsTheViewAlongItsAxes) {
  // A tall phone's view reaches past the frame above and below.
  engine->SetScreen({{1080, 2340}});
  // The frame is 1920 pixels high for 40 units, so a unit is 48 pixels: 1080 / 48 = 22.5 and 2340
  // / 48 = 48.75.
  const Vec2 view{22.5F, 48.75F};
  for (const auto& [mode, size] : {std::pair{EStretchMode::Both, view},
                                   {EStretchMode::Horizontal, {view.x, 2}},
                                   {EStretchMode::Vertical, {6, view.y}}}) {
    SpriteRenderer& sprite = AddSprite(Scene(), "advert_bar").Sliced({6, 2});
    sprite.GetNode().Add<StretchSprite>(mode);
    EXPECT_EQ(sprite.size, size);
  }
}

TEST_F(InputTest, ATapIsTheFirstFingerComingDownInTheBandAndOnNoControl) {
  int taps = 0;
  Scene().Add<TapDetector>(ScreenMargin{.Top = 5, .Bottom = -5}).OnTap.Add([&] { ++taps; });
  Scene().AddChild("Control", {8, 0}).Add<BoxCollider>();
  for (const Vec2 miss : {Vec2{0, 6}, Vec2{0, -6}, Vec2{8, 0}}) Tap(miss);
  EXPECT_EQ(taps, 0);

  Press({0, 0});
  EXPECT_EQ(taps, 1);
  // A second finger does not count, nor does a new press of the first while the second is still
  // down. Once both are up, each tap counts again.
  Press({1, 1}, 1);
  Release({0, 0});
  Tap({0, 0});
  Release({1, 1}, 1);
  EXPECT_EQ(taps, 1);
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(taps, 3);
}

// Returns itself as the paged panel, so that turns of the view and of the pages land in one string
// in the order they were asked for.
struct Carousel : IVillageCarousel, IPagedPanel {
  void CheckTransCam() override {}
  void CycleMainMenu(bool next, bool) override { turns += next ? "next " : "previous "; }
  void SetMenuModeImmediate(VillageMode) override {}
  IPagedPanel& PagedPanel() override { return *this; }
  void ChangeBottomPage(bool next) override { turns += next ? "page+ " : "page- "; }
  std::string turns;
};

// Carousel comes first among the bases, so it is destroyed after the engine, whose SwipeManager
// was given it.
class SwipeTest : public Carousel, public EngineTest {
 protected:
  SwipeTest() {
    camWorldSize = engine->GetScreen().SizeInUnits();
    PanelHalfSizeX = 5;
    engine->viewpoint = camera;
    camera.AddChild("Swipes").Add<SwipeManager>(*this);
    RunFrames();
  }

  void Swipe(Vec2 from, float by) {
    Press(from);
    MoveTo(from + Vec2{by, 0});
    Release(from + Vec2{by, 0});
  }

  // Initialised before the constructor's body, which already uses it.
  Node& camera = Scene().AddChild("Camera");
};

TEST_F(SwipeTest, AShortDragSpringsBackAndALongOneTurnsTheView) {
  Press({0, 0});
  MoveTo({-0.5F, 0});
  EXPECT_FALSE(SwipeManager::isDragging);
  // The camera moves against the finger. On this screen 3.3 units are too few to turn the view,
  // and 3.5 are enough.
  MoveTo({-3.3F, 0});
  EXPECT_TRUE(SwipeManager::isDragging);
  EXPECT_NEAR(camera.Position().x, 3.3, 0.01);
  Release({-3.3F, 0});
  RunSeconds(0.1F);
  EXPECT_EQ(camera.Position().x, 0);
  EXPECT_FALSE(SwipeManager::isDragging);

  Swipe({0, 0}, -3.5F);
  // Ignored, since the turn before it has not been reported as ended.
  Swipe({0, 0}, 3.5F);
  EXPECT_EQ(turns, "next ");
  swipeManager->OnTransitionEnded();
  Swipe({0, 0}, 3.5F);
  EXPECT_EQ(turns, "next previous ");
}

TEST_F(SwipeTest, PagesFollowAFingerThatBeginsInTheirArea) {
  Node& pages = Scene().AddChild("Pages");
  swipeManager->OnGorbPanelShown(true);
  // The area is 20 by 10 around {0, -8}, so it spans -13 to -3 in height: the swipe at 5 begins
  // outside it and the one at -8 inside. There 2 units are enough to turn a page.
  swipeManager->SetTransformToMove(&pages, {20, 10}, {0, -8});
  Swipe({0, 5}, -2);
  EXPECT_EQ(turns, "");
  Swipe({0, -8}, -2);
  EXPECT_EQ(turns, "page+ ");
  EXPECT_NEAR(pages.Position().x, -2, 0.01);
  EXPECT_EQ(camera.Position().x, 0);
}

// Each flag is raised between press and release, when a lost release would leave the finger
// active. The swipe by 4 made meanwhile must leave no trace, or "previous " would come before
// "next ".
TEST_F(SwipeTest, AFingerThatLiftsWhileSwipesAreHeldUpIsLetGo) {
  for (bool* holdUp : {&SwipeManager::blockedTouches, &SwipeManager::onTransition}) {
    Press({0, 0}, 7);
    *holdUp = true;
    Release({0, 0}, 7);
    EXPECT_FALSE(SwipeManager::fingerIsActive);
    Swipe({0, 0}, 4);
    *holdUp = false;
    Swipe({0, 0}, -4);
    EXPECT_EQ(std::exchange(turns, ""), "next ");
    // Ends the turn just made, so that the next round starts with swipes allowed.
    swipeManager->OnTransitionEnded();
  }
}

TEST_F(SwipeTest, AHalfDoneSwipeDoesNotReachTheNextScene) {
  Swipe({0, 0}, -4);
  SwipeManager::blockedTouches = true;
  engine->AddScene("Next", [](Node&) {});
  engine->LoadScene("Next");
  RunFrames();
  // Static members outlive the scene, so loading has to clear them.
  EXPECT_FALSE(SwipeManager::onTransition || SwipeManager::isDragging || SwipeManager::blockedTouches);
}

}  // namespace

}  // namespace brinewick
