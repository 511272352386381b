#include <SDL.h>

#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

TEST(ScreenTest, TheFrameKeepsToThePortraitRangeAndTheSafeAreaAndTheViewFillsTheHeight) {
  struct Case {
    Screen screen;
    Rect frame, view;
  };
  const Case cases[] = {
      {{{540, 960}}, {{0, 0}, {540, 960}}, {{0, 0}, {540, 960}}},
      {{{600, 800}}, {{0, 0}, {600, 800}}, {{0, 0}, {600, 800}}},
      // The scene's art goes on at the sides of a landscape window, as far as three times the frame's height.
      {{{1920, 1080}}, {{555, 0}, {1365, 1080}}, {{0, 0}, {1920, 1080}}},
      {{{844, 390}, {.left = 47, .right = 47, .bottom = 21}}, {{283, 21}, {561, 390}}, {{0, 0}, {844, 390}}},
      {{{4000, 1000}}, {{1625, 0}, {2375, 1000}}, {{500, 0}, {3500, 1000}}},
      {{{540, 1200}}, {{0, 120}, {540, 1080}}, {{0, 0}, {540, 1200}}},
      // A notch above and a home bar below.
      {{{1080, 2340}, {.top = 130, .bottom = 60}}, {{0, 175}, {1080, 2095}}, {{0, 0}, {1080, 2340}}},
      // So much is hidden that the frame must be narrower than the window, which the view still fills.
      {{{960, 1280}, {.top = 100}}, {{37, 0}, {923, 1180}}, {{0, 0}, {960, 1280}}},
      {{{1080, 1920}, {.top = 100}}, {{0, 0}, {1080, 1820}}, {{0, 0}, {1080, 1920}}},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(one.screen.Frame(), one.frame) << one.screen.pixelSize.x << "x" << one.screen.pixelSize.y;
    EXPECT_EQ(one.screen.View(), one.view) << one.screen.pixelSize.x << "x" << one.screen.pixelSize.y;
  }
  const Screen tall{{1080, 2340}, {.top = 130, .bottom = 60}};
  EXPECT_EQ(tall.ToUnits({540, 1135}), (Vec2{0, 0}));
  EXPECT_EQ(tall.ToUnits({1080, 2095}), (Vec2{11.25F, 20}));
  EXPECT_EQ(tall.ToPixels({-11.25F, -20}), (Vec2{0, 175}));
}

/// A window with a bar 100 pixels wide on either side of the widest view.
class WindowEventsTest : public EngineTest {
 protected:
  void Send(const SDL_Event& event) {
    events.Handle(event);
    RunFrames();
  }
  void MouseDown(int x, int y, Uint32 device = 0) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Change(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

  Window window{{.size = {1400, 400}, .offscreen = true}};
  WindowEvents events{*engine, window};
};

TEST_F(WindowEventsTest, TheMouseIsAFingerThatLosingFocusLifts) {
  MouseDown(50, 100);
  EXPECT_TRUE(engine->input.Touches().empty());
  MouseDown(130, 100);
  ASSERT_EQ(engine->input.Touches().size(), 1u);
  EXPECT_LT(Length(engine->input.Touches()[0].position - Vec2{130, 300}), 1);
  Change(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(engine->input.Touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(WindowEventsTest, ATouchIsNotHeardAgainAsTheMouse) {
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
  MouseDown(700, 100, SDL_TOUCH_MOUSEID);
  ASSERT_EQ(engine->input.Touches().size(), 1u);
  EXPECT_EQ(engine->input.Touches()[0].position, (Vec2{700, 300}));
}

TEST_F(WindowEventsTest, MinimisingIsGoingToTheBackground) {
  Change(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(engine->IsPaused());
  Change(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(engine->IsPaused());
}

}  // namespace
}  // namespace brinewick
