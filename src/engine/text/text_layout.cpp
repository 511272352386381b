/*
 * Sets marked-up text into a box: characters and inline sprites become pieces measured in ems,
 * pieces are broken into lines, and the lines are placed as quads and caret stops. Breaking starts
 * at full scale and is repeated at smaller ones until the text fits or may shrink no further; only
 * the last result is placed. As the pieces stay in ems, shrinking needs no new shapes. Heights
 * within a block run down from its top, while positions in the node run upward.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/text/markup.h"

namespace brinewick {
namespace {

// In ems. The capitals lie in the middle of a line, so a caption looks centred on its button.
constexpr float kAscent = 0.96f;
constexpr float kDescent = 0.24f;
// That is (0.96 - 0.24) / 2 = 0.36 em above the baseline. Inline sprites are centred on it.
constexpr float kMiddle = (kAscent - kDescent) / 2;
constexpr float kSpriteHeight = 1.15f;
constexpr float kBoldSpacing = 0.03f;

constexpr float kShrinkStep = 0.025f;
// Keeps rounding from turning away a text that fills its box exactly.
constexpr float kTolerance = 0.001f;

/// A character with its shape, measured in ems.
struct Piece {
  char32_t character = 0;
  FontGlyph glyph;
  CharacterStyle style;
  bool isSprite = false;

  float Em(float scale) const { return style.size * kUnitsPerPoint * scale; }
  float Advance(float scale) const { return (glyph.advance + (style.bold ? kBoldSpacing : 0)) * Em(scale); }
  // Blanks move the pen but get no quad, and at the end of a line they add nothing to its width.
  bool IsBlank() const { return character == ' ' || character == '\n'; }
};

struct Line {
  size_t first = 0;
  size_t end = 0;
  float indent = 0;
  float width = 0;
  /// Below the top of the first line.
  float baseline = 0;
};

/// The lines of a text at one scale.
struct Block {
  std::vector<Line> lines;
  float height = 0;
  bool fits = true;
};

const Sprite* FindInline(std::string_view key, std::span<const Sprite* const> table) {
  size_t index = 0;
  const char* end = key.data() + key.size();
  // A key made wholly of digits is an index and is never tried as a name; "2nd" is read only in
  // part, so it is a name.
  if (const auto number = std::from_chars(key.data(), end, index); number.ec == std::errc() && number.ptr == end) {
    return index < table.size() ? table[index] : nullptr;
  }
  const auto named =
      std::find_if(table.begin(), table.end(), [&](const Sprite* sprite) { return sprite && sprite->name == key; });
  return named == table.end() ? nullptr : *named;
}

FontGlyph GlyphOfSprite(const Sprite& sprite) {
  const Vec2 size = sprite.bounds.Size();
  // The bounds, not the quad, are brought to 1.15 em. Their lower edge goes to 0.36 - 0.575 =
  // -0.215 em, which centres the sprite on the line.
  const float scale = kSpriteHeight / size.y;
  const auto place = [&](Vec2 point) {
    return (point - sprite.bounds.min) * scale + Vec2{0, kMiddle - kSpriteHeight / 2};
  };
  return {sprite.region, {place(sprite.quad.min), place(sprite.quad.max)}, size.x * scale};
}

std::vector<Piece> Shape(const std::vector<StyledCharacter>& characters, const Font& font,
                         std::span<const Sprite* const> inlineSprites) {
  std::vector<Piece> pieces;
  pieces.reserve(characters.size());
  for (const auto& [character, key, style] : characters) {
    const Sprite* sprite = key.empty() ? nullptr : FindInline(key, inlineSprites);
    // A sprite that is not found has character 0 and takes whatever the font gives for that. A
    // line feed gets an empty shape with no advance.
    const FontGlyph glyph = sprite ? GlyphOfSprite(*sprite) : character == '\n' ? FontGlyph{} : font.Find(character);
    pieces.push_back({character, glyph, style, sprite != nullptr});
  }
  return pieces;
}

Rect ReachOf(const std::vector<PlacedGlyph>& glyphs) {
  // Beginning with an empty rectangle would draw the origin into the reach, even for glyphs far
  // from it.
  Rect reach = glyphs.empty() ? Rect{} : glyphs[0].quad;
  for (const PlacedGlyph& glyph : glyphs) {
    reach.min = {std::min(reach.min.x, glyph.quad.min.x), std::min(reach.min.y, glyph.quad.min.y)};
    reach.max = {std::max(reach.max.x, glyph.quad.max.x), std::max(reach.max.y, glyph.quad.max.y)};
  }
  return reach;
}

/// Fits pieces into the room of one box.
class Typesetter {
 public:
  Typesetter(std::vector<Piece> pieces, const TextStyle& style) : _pieces(std::move(pieces)), _style(style) {
    const Vec2 lowerLeft{-style.pivot.x * style.box.x, -style.pivot.y * style.box.y};
    const Margins& margins = style.margins;
    _area = {lowerLeft + Vec2{margins.left, margins.bottom}, lowerLeft + style.box - Vec2{margins.right, margins.top}};
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    // A box side of 0 sets no limit that way: without a width no line is too long, without a
    // height no block too tall.
    _room = {style.box.x > 0 ? _area.max.x - _area.min.x : kEndless,
             style.box.y > 0 ? _area.max.y - _area.min.y : kEndless};
  }

  TextLayout Set() {
    Block block = Break();
    while (!block.fits && _scale > std::max(_style.smallestScale, kShrinkStep)) {
      // The last step is cut short to end on the smallest scale: with 0.96 the tries are 1, 0.975
      // and 0.96.
      _scale = std::max(_scale - kShrinkStep, _style.smallestScale);
      block = Break();
    }
    return Place(block);
  }

 private:
  Block Break() const {
    Block block;
    float descent = 0;
    // A line feed at the very end of the text opens no further line, since no piece is left to
    // begin one.
    for (size_t first = 0; first < _pieces.size(); first = block.lines.back().end) {
      Line line = TakeLine(first, block.fits);
      const float em = TallestEm(line);
      const float spacing = block.lines.empty() ? 1 : _pieces[first - 1].style.lineHeight;
      // The descent above and the ascent here make up the distance: for ems of 1 that is 0.24 +
      // 0.96 = 1.2, or 1.8 at a line height of 150%. The first baseline lies just its ascent below
      // the top.
      line.baseline = (block.lines.empty() ? 0 : block.lines.back().baseline) + (descent + kAscent * em) * spacing;
      descent = kDescent * em;
      block.height = line.baseline + descent;
      block.lines.push_back(line);
    }
    block.fits &= block.height <= _room.y + kTolerance;
    return block;
  }

  /// Ends the line at a line feed, else after the last space that fits, else within the word.
  Line TakeLine(size_t first, bool& fits) const {
    const bool opensParagraph = first == 0 || _pieces[first - 1].character == '\n';
    // Lines begun by wrapping get no indent. A negative one widens the room: -40% of a box 10 wide
    // gives 14.
    Line line{.first = first, .end = first, .indent = opensParagraph ? _pieces[first].style.indent * _style.box.x : 0};
    const float room = _room.x - line.indent + kTolerance;
    std::optional<Line> atLastSpace;
    float pen = 0;
    while (line.end < _pieces.size()) {
      const Piece& piece = _pieces[line.end];
      pen += piece.Advance(_scale);
      // Blanks may run past the edge, so spaces at the end of a line neither break it nor make it
      // too wide.
      if (!piece.IsBlank() && pen > room) {
        if (_style.wrap && atLastSpace) return *atLastSpace;
        fits = false;
        // The first piece of a line is taken even when it is too wide, or the line would stay
        // empty and `Break` would never come to an end.
        if (_style.wrap && line.end > first) return line;
      }
      ++line.end;
      if (piece.character == '\n') break;
      if (!piece.IsBlank()) {
        line.width = pen;
      } else if (line.width > 0) {
        // The copy ends behind the space, but its width stops at the last word. Spaces ahead of
        // the first word are no place to break.
        atLastSpace = line;
      }
    }
    return line;
  }

  float TallestEm(const Line& line) const {
    float em = 0;
    for (size_t i = line.first; i < line.end; ++i) em = std::max(em, _pieces[i].Em(_scale));
    return em;
  }

  float LeftOf(const Line& line) const {
    const float left = _area.min.x + line.indent;
    // The alignment counts halves of the spare width: 0 leaves the line at the left, 1 centres it,
    // 2 moves it to the right edge.
    return left + (_area.max.x - left - line.width) * static_cast<float>(_style.align) / 2;
  }

  float TopOf(float height) const {
    return _area.max.y - (_area.max.y - _area.min.y - height) * static_cast<float>(_style.verticalAlign) / 2;
  }

  TextLayout Place(const Block& block) const {
    TextLayout layout{.lineCount = static_cast<int>(block.lines.size()), .scale = _scale, .fits = block.fits};
    layout.glyphs.reserve(_pieces.size());
    layout.caretStops.reserve(_pieces.size() + 1);

    const float em = _style.size * kUnitsPerPoint;
    // With no lines at all, the pen stays here and gives an empty text its one caret stop, at the
    // baseline that a line of the style's size would have.
    Vec2 pen{LeftOf(block.lines.empty() ? Line{} : block.lines[0]), TopOf((kAscent + kDescent) * em) - kAscent * em};
    const float top = TopOf(block.height);
    layout.bounds = {{pen.x, top - block.height}, {pen.x, top}};
    for (const Line& line : block.lines) {
      pen = {LeftOf(line), top - line.baseline};
      if (line.width > 0) {
        layout.bounds.min.x = std::min(layout.bounds.min.x, pen.x);
        layout.bounds.max.x = std::max(layout.bounds.max.x, pen.x + line.width);
      }
      for (size_t i = line.first; i < line.end; ++i) {
        // Blanks get a stop too, and one more follows the last piece, so n pieces have n + 1
        // stops.
        layout.caretStops.push_back(pen);
        if (!_pieces[i].IsBlank()) layout.glyphs.push_back(GlyphAt(_pieces[i], pen));
        pen.x += _pieces[i].Advance(_scale);
      }
    }
    layout.caretStops.push_back(pen);
    // The bounds go by advances and line heights; the reach goes by the quads, which may stick out
    // of them.
    layout.reach = ReachOf(layout.glyphs);
    return layout;
  }

  PlacedGlyph GlyphAt(const Piece& piece, Vec2 pen) const {
    const float em = piece.Em(_scale);
    // The rise shifts only the quad: baselines, line heights and caret stops stay as they are.
    const Vec2 origin = pen + Vec2{0, piece.style.rise * em};
    return {.region = piece.glyph.region,
            .quad = {origin + piece.glyph.quad.min * em, origin + piece.glyph.quad.max * em},
            .em = em,
            .color = piece.style.color,
            .bold = piece.style.bold,
            .isSprite = piece.isSprite};
  }

  std::vector<Piece> _pieces;
  // Only referred to, so the style must outlive the typesetter.
  const TextStyle& _style;
  Rect _area;
  Vec2 _room;
  float _scale = 1;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Font& font,
                      std::span<const Sprite* const> inlineSprites) {
  return Typesetter(Shape(ParseMarkup(text, style.size, style.richText), font, inlineSprites), style).Set();
}

}  // namespace brinewick
