/*
 * Draws small scenes into an offscreen window and checks the pixels that come out. A test adds
 * sprites, text, lines, masks or cameras to the scene, and ExpectColors captures a frame and
 * samples it at points given in units. The window shows 22.5 by 40 units about the origin, so that
 * things placed at x 100 or 200 are seen only through a camera put there. The last tests leave the
 * screen aside and check PNG files, read whole or in bands, and the errors for missing or broken
 * artwork.
 */
#include <fstream>

#include "engine/platform/display.h"
#include "engine/render/artwork.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "support/plain_artwork.h"

namespace brinewick {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Draws the plain artwork at 16 pixels a unit.
class DrawingTest : public EngineTest {
 protected:
  // The old host is destroyed before the new one is made, so the two never hold the same directory
  // at once; a plain assignment would build the second first. The engine then takes its screen
  // from the display, so that units and pixels agree.
  DrawingTest() {
    host.reset();
    host = std::make_unique<Host>(HostOptions{directory.Path(), PlainArtworkDirectory(), 1, kStartTime});
    display.emplace(WindowOptions{.size = {360, 640}, .offscreen = true});
    engine->SetScreen(display->GetScreen());
  }

  /// Draws a frame and compares its colours at points in screen units.
  void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected, float tolerance = 0.02f) {
    const Image frame = display->Capture(*engine);
    for (const auto& [point, color] : expected) {
      const Vec2 at = engine->GetScreen().ToPixels(point);
      // Screen pixels count upwards from the bottom, while the rows of an image start at the top.
      const Pixel pixel = frame.At(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
      const Color seen{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
      EXPECT_LE(std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}),
                tolerance)
          << "at " << point.x << ", " << point.y << " is " << seen.r << " " << seen.g << " " << seen.b;
    }
  }

  // As a member of the derived class it is destroyed before the engine and host of the base.
  std::optional<Display> display;
};

// The picture has red and green above, blue and white below. The second sprite is doubled and
// mirrored, so red, normally at the left, is found at its right.
TEST_F(DrawingTest, SpritesStandUprightAndFlipByANegativeScale) {
  AddSprite(Scene(), "Quarters", {-4, 0});
  AddSprite(Scene(), "Quarters", {4, 0}).GetNode().SetScale({-2, 2, 0});
  ExpectColors({{{-4.5, 0.5}, kRed},
                {{-3.5, 0.5}, kGreen},
                {{-4.5, -0.5}, kBlue},
                {{-5.2, 0}, kBlack},
                {{5.8, 1.8}, kRed},
                {{2.2, 1.8}, kGreen}});
}

TEST_F(DrawingTest, ASpriteLooksTheSameAtEveryLevelOfItsPage) {
  SpriteRenderer& sprite = AddSprite(Scene(), "Quarters");
  for (const float scale : {2.0f, 1.0f, 0.33f}) {
    sprite.Scaled(scale);
    // The points shrink with the sprite and always meet the same spots of the picture; at 0.33
    // they lie 0.26 units, about 4 pixels, from the middle.
    ExpectColors({{Vec2{-0.8, 0.8} * scale, kRed}, {Vec2{0.8, -0.8} * scale, kWhite}});
  }
}

// The red sprite is added first but drawn last, as its group has the higher order. At half opacity
// it gives half red and half green in the middle, and at 5, 5, beyond the green sprite, half red
// and half of the camera's blue.
TEST_F(DrawingTest, OrderTintAndGroupOpacityMix) {
  Scene().AddChild("Camera", {100, 0}).Add<Camera>(kBlue);
  Node& group = Scene().AddChild("Group", {100, 0});
  group.Add<SortingGroup>(Sorting{.order = 2}).opacity = 0.5f;
  AddSprite(group, "White").Tinted(kRed).Scaled(20);
  AddSprite(Scene(), "White", {100, 0}, {.order = 1}).Tinted(kGreen);
  ExpectColors({{{0, 0}, {0.5, 0.5, 0}}, {{5, 5}, {0.5, 0, 0.5}}});
}

// The frame has red borders one unit wide around a middle that is green at the left and blue at
// the right. Slicing stretches that middle, while tiling repeats it at its own size.
TEST_F(DrawingTest, SlicesKeepTheirBordersAndTilesRepeat) {
  const SpriteRenderer& sliced = AddSprite(Scene(), "Frame", {0, 10}).Sliced({10, 4});
  AddSprite(Scene(), "Frame").Tiled({4.5, 3});
  // One unit is too narrow for two borders of one unit, so they shrink to half a unit each and no
  // middle is left.
  AddSprite(Scene(), "Frame", {0, -10}).Sliced({1, 3});
  EXPECT_EQ(sliced.WorldBounds(), Rect::Around({0, 10}, {10, 4}));
  ExpectColors({{{-4.3, 10}, kRed}, {{-3.3, 10}, kGreen}, {{3.3, 10}, kBlue}, {{0, 11.2}, kRed}, {{5.2, 10}, kBlack}});
  // 4.5 units less the borders leave 2.5 for tiles one unit wide, from -1.25 to 1.25. The third
  // tile is cut in half, which is why 1 is still green and 1.5 is already border.
  ExpectColors({{{-1, 0}, kGreen}, {{-0.5, 0}, kBlue}, {{0, 0}, kGreen}, {{1, 0}, kGreen}, {{1.5, 0}, kRed}});
  ExpectColors({{{-0.3, -10}, kRed}, {{0.3, -10}, kRed}, {{0.7, -10}, kBlack}});
}

TEST_F(DrawingTest, TilesLeaveNoSeamsAtAnOddScale) {
  // Scaled, the tiles cover about 30 by 44 units, more than the screen. At half opacity an overlap
  // would be brighter than 128 and a gap darker, so one differing pixel betrays a seam.
  AddSprite(Scene(), "White", {0.013, 0.027}).Tiled({90, 130}).Tinted(kWhite.WithAlpha(0.5f)).Scaled(0.337f);
  const Image frame = display->Capture(*engine);
  EXPECT_NEAR(frame.pixels[0].r, 128, 1);
  EXPECT_EQ(std::ranges::count(frame.pixels, frame.pixels[0]), std::ssize(frame.pixels));
}

// The mask reaches 4 units each way. The turned sprite's corners and the letter go beyond 4.2, so
// black there is the work of the mask and not the end of the picture.
TEST_F(DrawingTest, AMaskClipsTurnedSpritesAndText) {
  Node& mask = Scene().AddChild("Mask");
  mask.Add<SpriteMask>(Vec2{8, 8});
  Node& grid = Scene().AddChild("Grid");
  AddSprite(grid, "Quarters").Scaled(3.5f).GetNode().SetRotation(45);
  AddText(grid, "Bar", "I", {3.5, -4}, {.size = 300}).Tinted(kRed);
  ShowOnlyInsideMask(grid);
  ExpectColors({{{0, 3.8}, kGreen},
                {{0, 4.2}, kBlack},
                {{-3.8, 0}, kRed},
                {{-4.2, 0}, kBlack},
                {{0, -3.8}, kBlue},
                {{3.5, -3.8}, kRed},
                {{3.5, -4.2}, kBlack}});
  // Without an active mask, what is shown only inside one disappears altogether.
  mask.SetActive(false);
  ExpectColors({{{0, 1}, kBlack}});
}

TEST_F(DrawingTest, LinesAreSolidOrDashed) {
  LineRenderer& line = Scene().AddChild("Line").Add<LineRenderer>();
  line.to = {0, 10};
  line.width = 0.5f;
  line.material = {kGreen};
  // Half the width is 0.25, so 0.4 lies beside the line, and nothing is drawn past its end at 10.
  ExpectColors({{{0, 3}, kGreen}, {{0.4, 3}, kBlack}, {{0, 10.5}, kBlack}});
  // Two units of line and two of gap, starting with line: 1 is drawn, 3 is not, 5 is again.
  line.material = {kGreen, 2, 2};
  ExpectColors({{{0, 1}, kGreen}, {{0, 3}, kBlack}, {{0, 5}, kGreen}});
}

// The colour tag wins over the blue tint, the outline keeps its own red, and the inline sprite
// stays white in a text that is tinted blue.
TEST_F(DrawingTest, TextHasItsColoursItsEdgeAndUntintedSprites) {
  Artwork::Get().inlineSprites = {GetSprite("White")};
  const Text& bar = AddText(Scene(), "Bar", "<color=#0f0>I", {}, {.size = 300}).Tinted(kBlue).Outlined(kRed);
  AddText(Scene(), "Icon", "<sprite=0>", {0, 10}, {}).Tinted(kBlue);
  // Taken from the measured width, so that the point lies on the outline whatever the font's
  // letter measures.
  const float besideTheStem = bar.Width() / 2 - 0.15f;
  ExpectColors({{{0, 0}, kGreen}, {{besideTheStem, 0}, kRed}, {{1.3, 0}, kBlack}, {{0, 10}, kWhite}});
}

TEST_F(DrawingTest, ACameraDrawsIntoEveryFormatOnlyWhileItsQuadIsSeen) {
  AddSprite(Scene(), "Quarters", {200, 0}).Scaled(5);
  TextureCamera& camera = Scene().AddChild("Camera", {200, 0}).Add<TextureCamera>(kGreen);
  RenderTextureQuad& quad = Scene().AddChild("Quad").SetScale({22.5, 40, 0}).Add<RenderTextureQuad>();
  using enum RenderTextureFormat;
  for (const RenderTextureFormat format : {ARGB32, RGB565, ARGB4444, ARGBHalf}) {
    // Camera and quad share one texture: what the first draws, the second shows. Full and empty
    // channels can be held exactly in all four formats, so the same colours are expected of each.
    quad.texture = camera.targetTexture = std::make_shared<RenderTexture>(720, 1280, format);
    ExpectColors({{{-4, 4}, kRed}, {{-4, -4}, kBlue}, {{-6, 0}, kGreen}});
  }
  // The quad now begins at 11.25, just where the screen ends, so the camera's pass is dropped and
  // only that of the screen remains.
  quad.GetNode().SetX(22.5f);
  EXPECT_EQ(display->Prepare(*engine).passes.size(), 1u);
}

TEST_F(DrawingTest, SpritesOfSeveralPagesTextsAndMasksShareOneBatch) {
  Scene().Add<SpriteMask>(Vec2{4, 4});
  // Kinds, pages and masking alternate from one order to the next, so a batch that had to end at
  // any such change would be counted here.
  for (int order = 0; order < 20; ++order) {
    AddSprite(Scene(), order % 2 ? "Frame" : "Quarters", {}, {.order = order}).onlyInsideMask = order % 3 == 0;
    AddText(Scene(), "Label", "Gorb", {}, {}, {.order = order});
  }
  EXPECT_EQ(display->Prepare(*engine).batches.size(), 1u);
}

TEST_F(DrawingTest, AFrameSurvivesAsPng) {
  AddSprite(Scene(), "Backdrop");
  const Image frame = display->Capture(*engine);
  WritePng(directory.Path() / "frame.png", frame);
  EXPECT_TRUE(ReadPng(directory.Path() / "frame.png").pixels == frame.pixels);
  EXPECT_THROW(WritePng(directory.Path() / "missing" / "frame.png", frame), std::runtime_error);
}

TEST_F(DrawingTest, APngReadInBandsHasTheRowsOfTheWhole) {
  Image picture(5, 7);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    // No two pixels are alike, so a row that is lost, repeated or out of place shows in the
    // comparison.
    picture.pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(3 * i), 200, static_cast<uint8_t>(255 - i)};
  }
  WritePng(directory.Path() / "picture.png", picture);
  PngRows rows(directory.Path() / "picture.png");
  EXPECT_EQ(rows.Width(), 5);
  EXPECT_EQ(rows.Height(), 7);
  std::vector<Pixel> read;
  Image band;
  // Seven rows in bands of at most three give 3, 3 and 1. Reading on after the last row gives an
  // empty band, not an error.
  for (const int expected : {3, 3, 1, 0}) {
    rows.ReadInto(band, 3);
    EXPECT_EQ(band.height, expected);
    read.insert(read.end(), band.pixels.begin(), band.pixels.end());
  }
  EXPECT_TRUE(read == picture.pixels);
  EXPECT_THROW(PngRows(directory.Path() / "missing.png"), std::runtime_error);
  // The stream is a temporary and is closed at the end of this statement, so the whole copy is on
  // disk before it is cut in half.
  std::ofstream(directory.Path() / "cut.png", std::ios::binary)
      << std::ifstream(directory.Path() / "picture.png", std::ios::binary).rdbuf();
  std::filesystem::resize_file(directory.Path() / "cut.png",
                               std::filesystem::file_size(directory.Path() / "cut.png") / 2);
  // Opening and reading stand together, as the damage may be noticed at either step.
  EXPECT_THROW(
      {
        PngRows cut(directory.Path() / "cut.png");
        cut.ReadInto(band, 7);
      },
      std::runtime_error);
}

TEST_F(DrawingTest, MissingOrBrokenArtworkIsReported) {
  EXPECT_EQ(FindSprite("Nothing"), nullptr);
  EXPECT_THROW(GetSprite("Nothing"), std::runtime_error);
  // The directory has no atlas.json yet; the next one parses but puts a sprite on page 0 of an
  // empty list.
  EXPECT_THROW(Atlas{directory.Path()}, std::runtime_error);
  std::ofstream(directory.Path() / "atlas.json") << R"({"pages": [], "sprites": {"Lost": {"page": 0}}})";
  EXPECT_THROW(Atlas{directory.Path()}, std::runtime_error);
  EXPECT_THROW(ReadPng(directory.Path() / "atlas.json"), std::runtime_error);
}

}  // namespace
}  // namespace brinewick
