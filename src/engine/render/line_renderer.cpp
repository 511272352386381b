/*
 * Draws a line as a row of dashes, each made of three quads cut from the font's disc, so that it
 * gets round ends from a distance field. A solid line is one dash of full length.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/artwork.h"
#include "engine/render/painter.h"

namespace brinewick {

void LineRenderer::Draw(Painter& painter) const {
  const float length = Length(to - from);
  // Written this way round so that NaN is turned away as well.
  if (!(length > 0 && width > 0)) return;
  const Vec2 along = (to - from) / length;
  // Puts x along the line and y across it, with the origin at its start.
  const Affine place{along, {-along.y, along.x}, from};

  const Font& font = Artwork::Get().GetFont();
  const Color& paint = material.color;
  const Ink ink =
      painter.FieldInk(font, {color.r * paint.r, color.g * paint.g, color.b * paint.b, color.a * paint.a}, width);
  const AtlasRegion& disc = font.Disc().region;
  const float reach = font.Disc().quad.max.x * width;
  const float uMiddle = (disc.lowerLeft.x + disc.upperRight.x) / 2;
  const auto piece = [&](float start, float end, float uStart, float uEnd) {
    const AtlasRegion region{disc.page, {uStart, disc.lowerLeft.y}, {uEnd, disc.upperRight.y}};
    painter.PlacedQuad(place, {{start, -reach}, {end, reach}}, region, ink);
  };

  // Each dash is the two halves of a disc with its middle column drawn out between them.
  const float dash = material.gap > 0 ? material.dash : length;
  // The caps lie outside the dash. Length 10, dash 4 and gap 2 give 0 to 4 and 6 to 10, each
  // longer by reach at both ends.
  for (float start = 0; start < length; start += dash + material.gap) {
    const float end = std::min(start + dash, length);
    piece(start - reach, start, disc.lowerLeft.x, uMiddle);
    piece(start, end, uMiddle, uMiddle);
    piece(end, end + reach, uMiddle, disc.upperRight.x);
  }
}

}  // namespace brinewick
