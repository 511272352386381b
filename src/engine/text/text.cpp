/*
 * Keeps a text's layout in step with its words and style, and draws the glyphs from it. New words
 * drop the cached style, a changed style is noticed by comparison, and the next reader then lays
 * the text out again. Tint and edge take effect only in drawing, so changing them costs no new
 * layout.
 */
#include "engine/text/text.h"

#include "engine/render/artwork.h"
#include "engine/render/painter.h"

namespace brinewick {
namespace {

/// In ems.
constexpr float kBoldGrowth = 0.015f;

// Bold has no shapes of its own: the same field is drawn wider by this much, in the edge and the
// fill alike.
float GrowthOf(const PlacedGlyph& glyph) { return glyph.bold ? kBoldGrowth : 0; }

}  // namespace

Text::Text(std::string text, const TextStyle& style, Sorting place) : style(style), _text(std::move(text)) {
  sorting = place;
}

Text& Text::SetText(std::string_view text) {
  if (_text == text) return *this;
  _text = text;
  _laidOutIn.reset();
  return *this;
}

Text& Text::Tinted(Color tint) {
  color = tint;
  return *this;
}

Text& Text::Edged(const TextEdge& look) {
  edge = look;
  return *this;
}

// The reference is to the cache, which the first call after a change overwrites.
const TextLayout& Text::Layout() const {
  if (_laidOutIn != style) {
    Artwork& artwork = Artwork::Get();
    _layout = LayOutText(_text, style, artwork.GetFont(), artwork.inlineSprites);
    _laidOutIn = style;
  }
  return _layout;
}

void Text::Draw(Painter& painter) const {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty() || !painter.Sees(layout.reach)) return;
  const Font& font = Artwork::Get().GetFont();

  // All edges come first, or one would cut into the letter before it.
  const Color edgeColor = edge.color.WithAlpha(edge.color.a * color.a);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.isSprite || edgeColor.a <= 0) continue;
    const Vec2 offset = edge.offset * glyph.em;
    painter.Quad({glyph.quad.min + offset, glyph.quad.max + offset}, glyph.region,
                 painter.FieldInk(font, edgeColor, glyph.em, edge.width + GrowthOf(glyph)));
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // The text's alpha takes the place of a colour tag's, which is 1 for every parsed colour, so
    // fading the text fades all of it, sprites included.
    const Color fill = (glyph.isSprite ? kWhite : glyph.color.value_or(color)).WithAlpha(color.a);
    painter.Quad(glyph.quad, glyph.region,
                 glyph.isSprite ? painter.PictureInk(fill) : painter.FieldInk(font, fill, glyph.em, GrowthOf(glyph)));
  }
}

Text& AddText(Node& parent, std::string name, std::string text, Vec3 position, const TextStyle& style, Sorting place) {
  return parent.AddChild(std::move(name), position).Add<Text>(std::move(text), style, place);
}

}  // namespace brinewick
