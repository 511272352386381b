/*
 * Writes small SVG sheets and sprite tables into a temporary directory, bakes them, and checks the
 * sprite entries of the resulting atlas.json or the message of the error thrown. The expected
 * numbers are in world units with y upwards, whereas the drawings use SVG units with y downwards.
 */
#include "art/art_bake.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "art/files.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

using nlohmann::json;

// The rectangle reaches well beyond the data-box, so the sprite's measurements show whether the
// box, and not the drawing, decides its extent.
constexpr const char* kBar = R"svg(<g id="bar" transform="translate(300 300)" data-box="-100 -50 300 100"
  data-border="10 20 30 40"><rect x="-200" y="-200" width="600" height="600"/></g>)svg";

class ArtBakeTest : public testing::Test {
 protected:
  ArtBakeTest() { std::filesystem::create_directory(source); }

  void WriteSheet(const char* name, const std::string& body, const std::string& attributes = "") const {
    WriteBaked(source / name, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900" )" + attributes + ">" +
                                  body + "</svg>");
  }
  json Bake() const {
    // Repeated bakes in one test share the atlas and cache directories, so a later one meets what
    // the earlier left behind.
    BakeArt(source, directory.Path() / "atlas", directory.Path() / "cache");
    return json::parse(ReadSource(directory.Path() / "atlas/atlas.json"))["sprites"];
  }
  void ExpectFault(const std::string& words) const {
    EXPECT_THAT([this] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words)));
  }

  TemporaryDirectory directory;
  // Initialised from directory, so it must stay declared after it.
  std::filesystem::path source = directory.Path() / "art";
};

TEST_F(ArtBakeTest, MeasuresSpritesAboutTheirPivotsAndFollowsChanges) {
  WriteSheet("a.svg", kBar);
  const json bar = Bake()["bar"];
  // The box runs from -100 to 200 across and -50 to 50 down; at 100 SVG units to a world unit that
  // is -1 to 2 and -0.5 to 0.5. Turning y over also swaps the second and fourth borders, 20 and
  // 40.
  EXPECT_EQ(bar["quad"], json({-1, -0.5, 2, 0.5}));
  EXPECT_EQ(bar["border"], json({0.1, 0.4, 0.3, 0.2}));
  EXPECT_EQ(bar["opaque"], true);
  EXPECT_EQ(Bake()["bar"], bar);

  WriteSheet("a.svg", R"svg(<g id="tile" transform="translate(300 300)"><rect width="100" height="200"/></g>)svg",
             R"(data-density="50")");
  const json sprites = Bake();
  EXPECT_FALSE(sprites.contains("bar"));
  // The 100 by 200 rectangle still measures 1 by 2 units; the density sets the pixels. At 50
  // pixels a unit, the margin of one pixel on each side is 0.02.
  EXPECT_EQ(sprites["tile"]["quad"], json({-0.02, -2.02, 1.02, 0.02}));
}

TEST_F(ArtBakeTest, ATableMirrorsTheLeftOfAPair) {
  WriteSheet("shapes.svg", R"(<rect id="slab" width="100" height="100"/>)", R"(data-shapes="true")");
  WriteBaked(source / "t.sprites",
             "shapes shapes.svg\ndensity 50\ngroup Imp fur=#FF0000\nEar_* = ~slab:fur@100,0( slab )");
  const json sprites = Bake();
  // The slab is shifted by 100, so it spans 1 to 2 across, and the 0.02 margin makes that 0.98 to
  // 2.02. The left ear has the same span negated, with its ends exchanged.
  EXPECT_EQ(sprites["Imp_Ear_R"]["quad"], json({0.98, -1.02, 2.02, 0.02}));
  EXPECT_EQ(sprites["Imp_Ear_L"]["quad"], json({-2.02, -1.02, -0.98, 0.02}));
}

TEST_F(ArtBakeTest, MirrorImagesSharePixelsButAnotherShadeDoesNot) {
  WriteSheet("a.svg", R"svg(<g id="right" transform="translate(300 300)"><path d="M0 0H200L0 100Z" fill="#888"/></g>
    <g id="left" transform="translate(300 300)"><path d="M0 0H-200L0 100Z" fill="#888"/></g>
    <g id="paler" transform="translate(300 300)"><path d="M0 0H-200L0 100Z" fill="#999"/></g>)svg");
  const json sprites = Bake();
  const auto [x, y, width, height] = sprites["right"]["pixels"].get<std::array<int, 4>>();
  // A mirrored sprite starts at the far edge and has a negative width: pixels at x 10 and width 50
  // are read as x 60 and width -50.
  EXPECT_EQ(sprites["left"]["pixels"], json({x + width, y, -width, height}));
  EXPECT_EQ(sprites["paler"]["pixels"][2], width);
}

TEST_F(ArtBakeTest, AFaultNamesItsFile) {
  WriteSheet("a.svg", kBar);
  // The sheet a.svg stays in place throughout, so repeating the bar in b.svg is a clash between
  // two files, blamed on the second.
  for (const auto& [body, words] : {std::pair{kBar, "b.svg: bar is already"},
                                    {"<g id=\"open\">", "b.svg: line 1"},
                                    {"<g id=\"blank\"/>", "b.svg: blank is empty"}}) {
    WriteSheet("b.svg", body);
    ExpectFault(words);
  }
  // The sheet b.svg still holds the empty group from the loop, so the table's fault has to be the
  // one reported first.
  WriteBaked(source / "t.sprites", "group Imp\nHead = skull");
  ExpectFault("t.sprites: line 2: there is no shape \"skull\"");
}

}  // namespace
}  // namespace brinewick
