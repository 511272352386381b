/*
 * Tests the layout checks themselves on hand-made screens and pictures: sound ones must pass in
 * silence and faulty ones must fail with the expected words. EXPECT_NONFATAL_FAILURE catches the
 * failure that a check reports and wants exactly one, so each faulty screen may hold a single
 * fault.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "journeys/layout_check.h"

namespace brinewick {
namespace {

using Json = nlohmann::json;

Json Text(const char* path, float x, float y, float w = 2, float h = 1) {
  return {{"path", path}, {"text", "Aye"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"fits", true}};
}
Json Button(const char* path, float x, float y, float w = 4, float h = 2) {
  return {{"path", path}, {"label", "Aye"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}};
}
// Within this namespace the helper hides the type of the same name, which is why a Screen object
// is declared with auto below.
Json Screen(Json texts, Json buttons = Json::array()) { return {{"texts", texts}, {"buttons", buttons}}; }

// Half of a 9:16 screen that is 22.5 units wide and 40 high.
const Vec2 kHalf{11.25F, 20};

TEST(LayoutCheck, PassesASoundScreen) {
  ExpectLaidOut(Screen({Text("v/Docks/RaidBtn/Caption", 3, 0), Text("v/Docks/EditBtn/Caption", -3, 0),
                        // A popup's words may cover what lies behind it.
                        Text("v/Popup/Question", 3, 0)},
                       {Button("v/Docks/RaidBtn", 3, 0), Button("v/Docks/EditBtn", -3, 0)}),
                kHalf, "sound");
}

// Each case breaks one rule by a little. The caption at 10.5 reaches 11.5, past 11.25; the one at
// 19.8 reaches 20.3, past 20. The caption 3 wide at x 4 ends at 5.5, where its button ends at 5.
TEST(LayoutCheck, FailsEachFault) {
  const struct {
    Json screen;
    const char* fault;
  } cases[] = {
      {Screen({Text("v/Docks/Caption", 10.5F, 0)}), "a text leaves the screen"},
      {Screen({Text("v/Docks/Caption", 0, 19.8F)}), "a text leaves the screen"},
      {Screen({Text("v/Docks/One", 0, 0), Text("v/Docks/Two", 1.5F, 0.5F)}), "two texts run into each other"},
      {Screen({Text("v/Panel/One", 0, 0), Text("v/Panel/Grid/Two", 0, 0.5F)}), "two texts run into each other"},
      {Screen({Text("v/Docks/RaidBtn/Caption", 4, 0, 3)}, {Button("v/Docks/RaidBtn", 3, 0)}),
       "a text leaves its button"},
      {Screen({}, {Button("v/Camera/Notice", 12, 0)}), "a button is off the screen"},
  };
  for (const auto& [screen, fault] : cases) {
    SCOPED_TRACE(screen.dump());
    EXPECT_NONFATAL_FAILURE(ExpectLaidOut(screen, kHalf, "faulty"), fault);
  }
}

TEST(LayoutCheck, KnowsTheShapeThatTheGameFills) {
  EXPECT_FLOAT_EQ(HalfScreenOf("540x960").x, 11.25F);
  EXPECT_FLOAT_EQ(HalfScreenOf("960x1280").x, 15);
  // A tall phone's frame is 9:16, and the backdrops fill the rest; one with a notch keeps the frame below it.
  EXPECT_FLOAT_EQ(HalfScreenOf("1080x2340").x, 11.25F);
  EXPECT_FLOAT_EQ(HalfScreenOf("1080x2340").y, 20);
  // The insets leave the rows from 60 to 2210. A 9:16 frame 1080 wide is 1920 high, and the 230
  // rows to spare are split evenly, so it starts at 60 + 115 = 175.
  EXPECT_EQ(ScreenOf("1080x2340+0,0,130,60").Frame(), (Rect{{0, 175}, {1080, 2095}}));
  EXPECT_THROW(ScreenOf("1080x2340+130"), std::invalid_argument);
}

TEST(LayoutCheck, FindsABlackBandAboveOrBelowTheFrame) {
  const auto tall = ScreenOf("90x200");
  Image shot(90, 200);
  std::fill(shot.pixels.begin(), shot.pixels.end(), Pixel{120, 200, 230, 255});
  ExpectNoBlackBands(shot, tall, "filled");
  // The frame is 90x160, between bands of 20 rows; the middle may be black, as a night sky may.
  for (int x = 0; x < 90; ++x) shot.At(x, 100) = Pixel{0, 0, 0, 255};
  ExpectNoBlackBands(shot, tall, "dark inside");
  // 60 of 90 pixels are black, well over a quarter, and row 195 lies below the frame, which ends
  // 20 rows from the bottom.
  for (int x = 30; x < 90; ++x) shot.At(x, 195) = Pixel{0, 0, 0, 255};
  EXPECT_NONFATAL_FAILURE(ExpectNoBlackBands(shot, tall, "black below"), "black in row 195");
}

}  // namespace
}  // namespace brinewick
