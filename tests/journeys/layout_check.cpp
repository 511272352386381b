/*
 * Judges a screen's layout from its JSON listing and its picture from the pixels, and reports
 * faults as gtest failures instead of returning a verdict. Texts and buttons are compared as boxes
 * round their centres, with the screen's middle as the origin, while hit and drawn areas are
 * compared by their corners. ScreenOf turns a shape string into the Screen from which HalfScreenOf
 * takes the size in units and ExpectNoBlackBands takes frame and view. The functions share no
 * state, so they can be called in whatever order suits the test.
 */
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/input/hit_areas.h"
#include "engine/scene/screen.h"

namespace brinewick {
namespace {

using Json = nlohmann::json;

// Holds forgives this much overhang, and Overlaps lets boxes run into each other sideways by as
// much.
constexpr float kSlack = 0.05F;

/// A rectangle by its centre and half its size, in screen units.
struct Box {
  Vec2 centre, half;

  /// A hair of slack, as the sizes come rounded.
  bool Holds(const Box& inner) const {
    // The distance between the centres plus the inner half covers both sides at once. A text 2
    // wide at x 10.5 reaches 11.5, which a half width of 11.25 does not hold even with the slack.
    return std::abs(inner.centre.x - centre.x) + inner.half.x <= half.x + kSlack &&
           std::abs(inner.centre.y - centre.y) + inner.half.y <= half.y + kSlack;
  }
  /// A text's box holds its line's whole height, more than its ink.
  bool Overlaps(const Box& other) const {
    constexpr float kLeading = 0.15F;
    return std::abs(other.centre.x - centre.x) + kSlack < half.x + other.half.x &&
           std::abs(other.centre.y - centre.y) + kLeading < half.y + other.half.y;
  }
};

Box BoxOf(const Json& shown) {
  // The listing gives full width and height, hence the halving; a missing key throws and so ends
  // the test.
  return {{shown.at("x"), shown.at("y")}, {shown.at("w").get<float>() / 2, shown.at("h").get<float>() / 2}};
}

bool IsWithin(const Json& text, const Json& button) {
  // The added slash keeps a text under "v/RaidBtn2/" from counting as part of "v/RaidBtn".
  return text.at("path").get<std::string>().starts_with(button.at("path").get<std::string>() + "/");
}

/// Whether both lie on one layer: what lies behind a panel, a popup, a menu or the elder's words is covered by it.
bool SameLayer(const Json& one, const Json& other) {
  const auto layer = [](const Json& shown) {
    const std::string path = shown.at("path");
    // The layer is the path up to and including its innermost overlay: "v/Panel/Grid/Two" gives
    // "v/Panel/". A path without an overlay keeps 0 and gives an empty string, so all such paths
    // share the ground layer.
    std::size_t end = 0;
    for (const char* overlay : {"/Panel/", "/Popup/", "/ContestMenu/", "/Tutorial/"}) {
      const std::size_t at = path.rfind(overlay);
      if (at != std::string::npos) end = std::max(end, at + std::strlen(overlay));
    }
    return path.substr(0, end);
  };
  return layer(one) == layer(other);
}

}  // namespace

void ExpectLaidOut(const Json& screen, Vec2 halfScreen, const std::string& name) {
  const Box whole{{0, 0}, halfScreen};
  const Json& texts = screen.at("texts");
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const Box box = BoxOf(*text);
    EXPECT_TRUE(whole.Holds(box)) << name << ": a text leaves the screen: " << *text;
    // Starting after the current text judges each pair once and no text against itself.
    for (auto other = std::next(text); other != texts.end(); ++other) {
      EXPECT_FALSE(SameLayer(*text, *other) && box.Overlaps(BoxOf(*other)))
          << name << ": two texts run into each other: " << *text << " and " << *other;
    }
  }
  for (const Json& button : screen.at("buttons")) {
    const Box box = BoxOf(button);
    // A button needs just its centre on the screen, so its box is shrunk to a point; its edges may
    // stick out.
    EXPECT_TRUE(whole.Holds(Box{box.centre, {}})) << name << ": a button is off the screen: " << button;
    for (const Json& text : texts) {
      // Texts that belong elsewhere pass by the first half of the condition.
      EXPECT_TRUE(!IsWithin(text, button) || box.Holds(BoxOf(text))) << name << ": a text leaves its button: " << text;
    }
  }
}

void ExpectFingerSized(const Json& screen, const std::string& name) {
  // The corners come rounded to hundredths.
  constexpr float kRounding = 0.011F;
  // The corners are listed as low x, low y, high x, high y.
  const auto rect = [](const Json& corners) {
    return Rect{{corners.at(0), corners.at(1)}, {corners.at(2), corners.at(3)}};
  };
  // Two areas are apart when a gap shows on at least one axis. Touching edges count as apart, and
  // the slack forgives an overlap of that depth.
  const auto apart = [](const Rect& one, const Rect& other, float slack) {
    return one.max.x <= other.min.x + slack || other.max.x <= one.min.x + slack || one.max.y <= other.min.y + slack ||
           other.max.y <= one.min.y + slack;
  };
  const Json& buttons = screen.at("buttons");
  // Whether another control's area meets the area at that end of the axis, alongside it.
  const auto hemmedAt = [&](const Json& button, bool across, bool atLow) {
    const Rect hit = rect(button.at("hit"));
    return std::any_of(buttons.begin(), buttons.end(), [&](const Json& other) {
      const Rect theirs = rect(other.at("hit"));
      // The button is told from the others by its address, which works as both references point
      // into the same array. Controls that overlap as drawn are not neighbours, so they cannot hem
      // each other in.
      if (&other == &button || !apart(rect(button.at("drawn")), rect(other.at("drawn")), 0)) return false;
      // The low end of this area faces the high end of the neighbour's, and the other way round.
      const float end = across ? (atLow ? hit.min.x : hit.max.x) : (atLow ? hit.min.y : hit.max.y);
      const float theirEnd = across ? (atLow ? theirs.max.x : theirs.min.x) : (atLow ? theirs.max.y : theirs.min.y);
      // The areas must share a stretch of the other axis; meeting at a corner does not hem a
      // control in.
      const bool alongside = across ? theirs.min.y < hit.max.y && hit.min.y < theirs.max.y
                                    : theirs.min.x < hit.max.x && hit.min.x < theirs.max.x;
      return alongside && std::abs(end - theirEnd) <= kRounding;
    });
  };
  for (auto button = buttons.begin(); button != buttons.end(); ++button) {
    const Rect hit = rect(button->at("hit"));
    // Where the neighbours at both ends leave no more room, the drawing itself would have to move.
    for (const bool across : {true, false}) {
      const float length = across ? hit.Size().x : hit.Size().y;
      // A side that is too short is excused only when both of its ends are blocked; with one end
      // free the area still has room to grow.
      EXPECT_TRUE(length >= kSmallestHitSide - kRounding ||
                  (hemmedAt(*button, across, true) && hemmedAt(*button, across, false)))
          << name << ": a control is too " << (across ? "narrow" : "low") << " for a finger: " << *button;
    }
    for (auto other = std::next(button); other != buttons.end(); ++other) {
      if (!apart(rect(button->at("drawn")), rect(other->at("drawn")), 0)) continue;
      EXPECT_TRUE(apart(hit, rect(other->at("hit")), kRounding))
          << name << ": two controls' hit areas overlap: " << *button << " and " << *other;
    }
  }
}

Screen ScreenOf(const std::string& shape) {
  Screen screen;
  const std::size_t plus = shape.find('+');
  // The first scan stops at the plus, and the second runs only if there is one and must fill all
  // four insets. "1080x2340+130" fills one and throws.
  if (std::sscanf(shape.c_str(), "%fx%f", &screen.pixelSize.x, &screen.pixelSize.y) != 2 ||
      (plus != std::string::npos &&
       std::sscanf(shape.c_str() + plus + 1, "%f,%f,%f,%f", &screen.safeArea.left, &screen.safeArea.right,
                   &screen.safeArea.top, &screen.safeArea.bottom) != 4)) {
    throw std::invalid_argument("Not a window's shape: " + shape);
  }
  return screen;
}

void ExpectNoBlackBands(const Image& shot, const Screen& screen, const std::string& name) {
  // A picture of another size ends the check here, since the rows and columns below are reckoned
  // from the screen's own size.
  ASSERT_EQ(shot.width, screen.pixelSize.x) << name;
  ASSERT_EQ(shot.height, screen.pixelSize.y) << name;
  const Rect frame = screen.Frame(), view = screen.View();
  const auto isBlack = [&shot](int x, int row) {
    const Pixel pixel = shot.At(x, row);
    return pixel.r < 6 && pixel.g < 6 && pixel.b < 6;
  };
  // Rows from the top of the picture, whose y runs downwards.
  for (int row = 0; row < shot.height; ++row) {
    // The frame's y runs upwards, so the row is turned over and taken at its pixel's middle: row
    // 195 of 200 lies at 4.5.
    const float y = screen.pixelSize.y - 0.5F - static_cast<float>(row);
    if (y > frame.min.y && y < frame.max.y) continue;
    int black = 0;
    for (int x = static_cast<int>(view.min.x); x < static_cast<int>(view.max.x); ++x) black += isBlack(x, row);
    // More than a quarter of the view's width makes a band: of 90 pixels, 23 black ones do and 22
    // do not.
    if (black * 4 > view.Size().x) {
      ADD_FAILURE() << name << ": the picture is black in row " << row << " of " << shot.height
                    << ", outside the frame";
      // One failure per picture is enough, so neither later rows nor the columns are looked at.
      return;
    }
  }
  // Across the whole window, which is nowhere wider than the widest view: a bar at the side is a band too.
  for (int x = 0; x < shot.width; ++x) {
    if (static_cast<float>(x) + 0.5F > frame.min.x && static_cast<float>(x) + 0.5F < frame.max.x) continue;
    int black = 0;
    for (int row = 0; row < shot.height; ++row) black += isBlack(x, row);
    if (black * 4 > shot.height) {
      ADD_FAILURE() << name << ": the picture is black in column " << x << " of " << shot.width << ", beside the frame";
      return;
    }
  }
}

Vec2 HalfScreenOf(const std::string& shape) { return ScreenOf(shape).SizeInUnits() / 2.F; }

}  // namespace brinewick
