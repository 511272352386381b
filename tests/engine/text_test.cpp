/*
 * Checks text from its markup to its layout, and then the field that edits it. The layout tests
 * compare measured widths and corners with each other, so they depend little on the exact shapes
 * of the font. The field tests send taps, typed text and keys through the engine's input, and read
 * back the contents and the events raised.
 */
#include "engine/text/text.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/render/artwork.h"
#include "engine/text/text_field.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

class TextTest : public EngineTest {
 protected:
  // The table holds the coin alone, so sprite 0 and the name Coin are found and sprite 1 is not.
  TextLayout LayOut(std::string_view text, const TextStyle& style = {}) const {
    const Sprite* const table[] = {&coin};
    return LayOutText(text, style, Artwork::Get().GetFont(), table);
  }
  float WidthOf(std::string_view text) const { return LayOut(text).bounds.Size().x; }

  const Sprite coin{.name = "Coin", .quad = Rect::Around({}, {1, 1}), .bounds = Rect::Around({}, {1, 1})};
};

// Closing a tag returns to the value before it, even when tags close out of order. After c, colour
// and size fall back to red and 30 while bold stays; the second closing size has nothing left to
// close. The red is never closed and lasts to the end.
TEST(MarkupTest, TagsNestAndMayStayOpen) {
  const auto text = ParseMarkup("a<size=50><color=#f00>b<color=#0000FF><b>c</color></size>d</size></b>e", 30);
  ASSERT_EQ(text.size(), 5u);
  const Color red{1, 0, 0}, blue{0, 0, 1};
  const std::tuple<float, std::optional<Color>, bool> expected[] = {
      {30, {}, false}, {50, red, false}, {50, blue, true}, {30, red, true}, {30, red, false}};
  for (size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(std::tuple(text[i].style.size, text[i].style.color, text[i].style.bold), expected[i]) << i;
  }
}

TEST(MarkupTest, WhatIsNoTagIsShown) {
  for (const char* text : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<size=nan>", "<i>", "<>", "<sprite>", "<b"}) {
    EXPECT_EQ(WithoutTags(text), text);
  }
  // The first bracket opens no tag and stays, and a sprite leaves no text behind.
  EXPECT_EQ(WithoutTags("<<b>Åsa <size=28><sprite=2></size>5"), "<Åsa 5");
  EXPECT_EQ(WithoutTags(Literal("<size=900><lt>Ulf")), "<size=900><lt>Ulf");
}

TEST_F(TextTest, WrapsAtSpacesAndLineFeeds) {
  // The little extra width keeps rounding from breaking a line that just fits.
  const TextStyle style{.box = {WidthOf("Raid the") + 0.05f, 0}};
  EXPECT_EQ(LayOut("Raid the", style).lineCount, 1);
  EXPECT_EQ(LayOut("Raid the reef", style).lineCount, 2);
  EXPECT_EQ(LayOut("Raid\n\nreef", style).lineCount, 3);
}

// Greedy breaking would give "Raid the" and "reef"; the even lines are "Raid" and "the reef". The
// number of lines stays the same, and only the widest gets narrower.
TEST_F(TextTest, EvensOutTheLinesOfAWrappedText) {
  // The text, the widest line that greedy breaking would give, and that of the even lines.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Raid the reef", "Raid the", "the reef"},
      {"Sail on a fair wind.", "Sail on a fair", "fair wind."},
      {"Raid\nthe reef at dawn", "the reef at", "the reef"},
  };
  for (const auto& [text, greedy, even] : cases) {
    SCOPED_TRACE(text);
    const TextStyle style{.box = {WidthOf(greedy) + 0.05f, 0}};
    const TextLayout layout = LayOut(text, style);
    EXPECT_EQ(layout.lineCount, std::string_view(text).find('\n') == std::string_view::npos ? 2 : 3);
    EXPECT_FLOAT_EQ(layout.bounds.Size().x, WidthOf(even));
  }
  // A text that fits on one line is not broken to even it out.
  const TextLayout single = LayOut("Raid the", {.box = {10, 0}});
  EXPECT_FLOAT_EQ(single.bounds.Size().x, WidthOf("Raid the"));
}

// At 0.8 of its width the word is scaled to about 0.79 and fits. At 0.4 it would have to shrink
// further than the style allows, so the layout reports that it does not fit.
TEST_F(TextTest, ShrinksToFitAndSaysWhenItCannot) {
  const float width = WidthOf("Longship");
  const TextLayout shrunk = LayOut("Longship", {.box = {width * 0.8f, 5}});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.scale, 0.79f, 0.02f);
  EXPECT_FALSE(LayOut("Longship", {.box = {width * 0.4f, 5}}).fits);
  EXPECT_FALSE(LayOut("Longship", {.box = {0.01f, 5}}).fits);
  // With neither wrapping nor shrinking allowed, nothing is left that could make it fit.
  EXPECT_FALSE(LayOut("Long ship", {.box = {width * 0.8f, 5}, .wrap = false, .smallestScale = 1}).fits);
  EXPECT_FALSE(LayOut("a\nb\nc", {.box = {5, 1}}).fits);
}

TEST_F(TextTest, AlignsWithinItsMargins) {
  // The box reaches from -5 to 5 and from -3 to 3, and the margins are left, top, right and
  // bottom. The left edge is thus -5 + 1 = -4, the top 3 - 2 = 1, the right 5 - 3 = 2 and the
  // bottom -3 + 0.5 = -2.5.
  TextStyle style{.box = {10, 6}, .align = Align::Left, .verticalAlign = VerticalAlign::Top, .margins = {1, 2, 3, 0.5}};
  EXPECT_FLOAT_EQ(LayOut("Gorb", style).bounds.min.x, -4);
  EXPECT_FLOAT_EQ(LayOut("Gorb", style).bounds.max.y, 1);
  style.align = Align::Right;
  style.verticalAlign = VerticalAlign::Bottom;
  EXPECT_FLOAT_EQ(LayOut("Gorb", style).bounds.max.x, 2);
  EXPECT_FLOAT_EQ(LayOut("Gorb", style).bounds.min.y, -2.5);
  EXPECT_NEAR(Length(LayOut("Gorb\nand boat").bounds.Centre()), 0, 1e-5);
}

TEST_F(TextTest, TagsMoveTheLetters) {
  const TextStyle style{.size = 50, .box = {10, 10}, .align = Align::Left, .verticalAlign = VerticalAlign::Top};
  // How far a tag moves a glyph, against the same text without it.
  const auto shift = [&](const std::string& tag, int glyph) {
    return LayOut(tag + "a\nb", style).glyphs[glyph].quad.min - LayOut("a\nb", style).glyphs[glyph].quad.min;
  };
  EXPECT_NEAR(shift("<voffset=2em>", 0).y, 2, 1e-4);
  // The percentage is of the width of the box: 40% of 10 is 4.
  EXPECT_NEAR(shift("<line-indent=-40%>", 0).x, -4, 1e-4);
  // The line height moves the second line down and leaves the first where it was.
  EXPECT_NEAR(shift("<line-height=150%>", 0).y, 0, 1e-4);
  EXPECT_NEAR(shift("<line-height=150%>", 1).y, -0.6, 1e-4);
  EXPECT_FLOAT_EQ(WidthOf("<size=72>Gorb"), 2 * WidthOf("Gorb"));
}

TEST_F(TextTest, FindsSpritesAndAccentsAndFallsBackForTheRest) {
  EXPECT_TRUE(LayOut("<sprite=0>").glyphs.at(0).isSprite);
  EXPECT_TRUE(LayOut("<sprite=Coin>").glyphs.at(0).isSprite);
  // Characters that the font lacks share one shape, so comparing with one of them tells whether a
  // character was found. Broken UTF-8 and a missing sprite get that shape too.
  const auto shapeOf = [&](const char* text) { return LayOut(text).glyphs.at(0).region.lowerLeft; };
  for (const char* known : {"þ", "Ø", "ł", "’", "€"}) EXPECT_NE(shapeOf(known), shapeOf("船")) << known;
  for (const char* unknown : {"\xC3", "\x80", "<sprite=1>"}) EXPECT_EQ(shapeOf(unknown), shapeOf("船")) << unknown;
}

TEST_F(TextTest, IsLaidOutAgainAfterAChange) {
  Text& text = AddText(Scene(), "Label", "Go", {}, {});
  const float width = text.Width();
  // The style is changed directly, with no call to tell the text, so Width has to notice it.
  // Double size and then double the letters make four times the width.
  text.style.size *= 2;
  EXPECT_FLOAT_EQ(text.Width(), 2 * width);
  EXPECT_FLOAT_EQ(text.SetText("GoGo").Width(), 4 * width);
}

class TextFieldTest : public EngineTest {
 protected:
  TextFieldTest() {
    // The text is set before the listeners are added, so the lists hold only what the tests do.
    field.SetText("Åse");
    field.OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    field.OnEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
  }
  void Type(std::string_view text) { engine->input.OnTextTyped.Invoke(text); }
  void Hit(Key key) { engine->input.OnKeyPressed.Invoke(key); }

  std::vector<std::string> changes, ends;
  TextField& field = AddTextField(Scene(), "Name", {}, {.box = {10, 2}});
};

// The first tap selects all and the second sets the caret before the Å, where Backspace does
// nothing. Right and Backspace then remove both bytes of the Å at once. With a limit of 3, the
// line feed is dropped, ð fits and x does not. Text typed before the first tap or after Enter is
// ignored.
TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
  Type("ignored");
  Tap({-4, 0});
  Tap({-4, 0});
  Hit(Key::Backspace);
  Hit(Key::Right);
  Hit(Key::Backspace);
  Hit(Key::End);
  field.characterLimit = 3;
  Type("\nðx");
  Hit(Key::Enter);
  Type("ignored");
  EXPECT_THAT(changes, testing::ElementsAre("se", "seð"));
  EXPECT_THAT(ends, testing::ElementsAre("seð"));
}

TEST_F(TextFieldTest, OpensWithAllSelectedSoThatTypingReplacesIt) {
  struct Case {
    std::function<void()> edit;
    const char* result;
  };
  const Case cases[] = {
      {[&] { Type("Wavebiter"); }, "Wavebiter"},
      {[&] { Hit(Key::Backspace); }, ""},
      {[&] { Hit(Key::Delete); }, ""},
      {[&] { Hit(Key::Left), Type("x"); }, "xÅse"},
      {[&] { Hit(Key::Right), Type("x"); }, "Åsex"},
      {[&] { Hit(Key::Home), Hit(Key::Delete); }, "se"},
      {[&] { field.characterLimit = 4, Type("Wavebiter"); }, "Wave"},
      // Controls and the marks that turn a line's direction are dropped, and what else is typed is kept.
      {[&] { Type("A\x7F\u202E\u202Ab\u2066\u2069c\u0085\td\u00E9\u200F"); }, "Abcd\u00E9\u200F"},
      {[&] {
         // A second tap gives up the selection and puts the caret where it lands, here after the
         // text.
         Tap({4, 0}), Type("x");
       },
       "Åsex"},
      {[&] { Type("x"), Hit(Key::Escape); }, "Åse"},
  };
  for (const auto& [edit, result] : cases) {
    field.SetText("Åse");
    // One case lowers the limit, so each round sets it anew.
    field.characterLimit = 100;
    Tap({-4, 0});
    // The selection is counted in bytes: Åse has 4.
    EXPECT_EQ(field.SelectionEnd() - field.SelectionStart(), std::string("Åse").size());
    edit();
    EXPECT_EQ(field.GetText(), result);
    Hit(Key::Enter);
  }
}

TEST_F(TextFieldTest, EndsOnATapElsewhereOnEscapeAndWhenHidden) {
  Tap({4, 0});
  Hit(Key::End);
  Type("<b>");
  Tap({4, 0});
  // The field shows typed tags as they are: three letters and the three characters of the tag.
  EXPECT_EQ(field.Label().Layout().glyphs.size(), 6u);
  Tap({0, 10});
  Tap({4, 0});
  Type("dropped");
  // Escape brings back the text from before the edit and still reports an end, as hiding the field
  // does below.
  Hit(Key::Escape);
  Tap({4, 0});
  field.GetNode().SetActive(false);
  EXPECT_THAT(ends, testing::ElementsAre("Åse<b>", "Åse<b>", "Åse<b>"));
  EXPECT_EQ(TextField::Focused(), nullptr);
}

}  // namespace
}  // namespace brinewick
