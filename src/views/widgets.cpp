/*
 * Builds the sprites, labels, colliders and bars that templates are put together from. The shaped
 * sprites funnel through `AddSliced` or `AddSprite`, which turn a plain order into a sorting on
 * the default layer, so a builder mostly chooses a sprite and how it stretches. Presses are taken
 * by separate colliders with an order of their own. The last functions work on finished nodes,
 * fitting a drawing into a space or animating its entrance.
 */
#include "views/widgets.h"

#include <optional>

#include <fmt/core.h>

#include "engine/tween/tween.h"
#include "graphics/gorb_sprite_handler.h"

namespace brinewick {
namespace {

/// Covers the widest screen, wherever on it the parent stands.
constexpr Vec2 kWholeScreen{120, 80};
constexpr Color kOrnamentColor = Color::Hex(0xC4D3CF);
constexpr Color kEdgeColor = palette::kInk.WithAlpha(0.5f);

Sorting At(int order) { return {.order = order}; }

/// The rectangle around the sprites on and below `node`, in its own space.
std::optional<Rect> DrawnBounds(const Node& node) {
  // Going through world space and back cancels the position, scale and rotation of `node` itself,
  // so the result doesn't depend on where it stands. Its scale must not be zero, or there is no
  // inverse.
  const Affine toLocal = node.ToWorld().Inverse();
  std::optional<Rect> all;
  for (const SpriteRenderer* part : node.GetAllInChildren<SpriteRenderer>()) {
    // A renderer that is switched off or has no sprite would otherwise stretch the rectangle
    // around something nobody sees.
    if (!part->sprite || !part->IsEnabled()) continue;
    const Rect one = (toLocal * part->GetNode().ToWorld()).Enclose(part->LocalBounds());
    all = !all ? one
               : Rect{{std::min(all->min.x, one.min.x), std::min(all->min.y, one.min.y)},
                      {std::max(all->max.x, one.max.x), std::max(all->max.y, one.max.y)}};
  }
  return all;
}

}  // namespace

Node& AddSortedGroup(Node& parent, std::string name, Vec2 at, int order, SortingLayer layer) {
  Node& node = parent.AddChild(std::move(name), at);
  node.Add<SortingGroup>(Sorting{layer, order});
  return node;
}

SpriteRenderer& AddSprite(Node& parent, std::string name, const Sprite* sprite, Vec2 at, int order, Color tint) {
  return AddSprite(parent, std::move(name), sprite, Vec3(at), At(order)).Tinted(tint);
}

SpriteRenderer& AddSliced(Node& parent, std::string name, const Sprite* sprite, Vec2 at, Vec2 size, int order,
                          Color tint) {
  return AddSprite(parent, std::move(name), sprite, at, order, tint).Sliced(size);
}

SpriteRenderer& AddPlate(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color) {
  return AddSliced(parent, std::move(name), GetSprite("RoundedPanel"), at, size, order, color);
}

SpriteRenderer& AddPill(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color) {
  return AddSliced(parent, std::move(name), GetSprite("Pill"), at, size, order, color);
}

SpriteRenderer& AddWave(Node& parent, std::string name, Vec2 at, float width, int order) {
  const Sprite* wave = GetSprite("Wave");
  // Tiled at the sprite's own height, so the pattern repeats along the width only. The sprite is
  // read here and has to exist.
  return AddSprite(parent, std::move(name), wave, at, order, kOrnamentColor).Tiled({width, wave->bounds.Size().y});
}

SpriteRenderer& AddBraid(Node& parent, std::string name, Vec2 from, float length, float degrees, int order) {
  const Sprite* braid = GetSprite("Braid");
  SpriteRenderer& renderer =
      AddSprite(parent, std::move(name), braid, from, order, kOrnamentColor).Tiled({length, braid->bounds.Size().y});
  // The node is turned rather than the size changed, so `length` is measured along the braid at
  // any angle.
  renderer.GetNode().SetRotation(degrees);
  return renderer;
}

GorbSpriteHandler& AddGorbView(Node& parent, Vec2 at, float scale, int order) {
  GorbSpriteHandler& view = MakeGorbView(parent);
  // Relies on `MakeGorbView` having put a sorting group on the node, since the order is written
  // straight into it.
  view.GetNode().SetPosition(at).SetScale(scale).GetSortingGroup()->sorting = At(order);
  return view;
}

// The width runs from the track's height to its full width, not from zero: on a track 10 by 2, a
// half gives 6 and a tenth gives 2.8. Fractions outside 0 to 1 are clamped.
void ProgressBar::SetFraction(float fraction) const {
  const Vec2 full = track->size;
  // The least that is drawn is the two round ends.
  fill->size = {Lerp(full.y, full.x, std::clamp(fraction, 0.f, 1.f)), full.y};
  // At zero the fill would still be as wide as the bar is high, so it has to be hidden.
  fill->SetEnabled(fraction > 0);
}

// The fill hangs on the track and starts at its left end, half the width from the middle. It
// begins at full size, so the bar looks full until `SetFraction` is called.
ProgressBar AddProgressBar(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color) {
  SpriteRenderer& track = AddPill(parent, std::move(name), at, size, order, palette::kMist);
  return {&track,
          &AddSliced(track.GetNode(), "Fill", GetSprite("PillFromLeft"), {-size.x / 2, 0}, size, order + 1, color)};
}

Text& AddLabel(Node& parent, std::string name, std::string_view text, Vec2 at, Vec2 box, int order, LabelStyle style) {
  Text& label = AddText(parent, std::move(name), std::string(text), at,
                        {.size = style.size, .box = box, .align = style.align, .wrap = style.wrap}, At(order));
  SetEdge(label, style.edged);
  return label.Tinted(style.color);
}

void SetEdge(Text& text, bool edged) { text.edge = edged ? TextEdge::Outline(kEdgeColor) : TextEdge{}; }

std::string Raised(float ems, std::string_view text) { return fmt::format("<voffset={}em>{}", ems, text); }

float RiseOf(const Text& label, float ems) {
  // The label's own scale counts because its position is given in the parent's space; the scales
  // of its ancestors affect both alike and stay out.
  return ems * label.style.size * kUnitsPerPoint * label.GetNode().Scale().y;
}

BoxCollider& AddCollider(Node& node, Vec2 size, int order) {
  auto& collider = node.Add<BoxCollider>(size);
  collider.sorting = At(order);
  return collider;
}

BoxCollider& AddShield(Node& parent, std::string name, int order) {
  return AddCollider(parent.AddChild(std::move(name)), kWholeScreen, order);
}

SpriteRenderer& AddBackdrop(Node& parent, std::string name, int order, Color color) {
  SpriteRenderer& backdrop =
      AddSliced(parent, std::move(name), Art().SmallWhiteSquareSlicedCenterPivot, {}, kWholeScreen, order, color);
  // The collider has the order of the picture, so widgets with a higher order can still be
  // pressed.
  AddCollider(backdrop.GetNode(), kWholeScreen, order);
  return backdrop;
}

// The bounds are in the node's own units, so they can be compared with `largest` directly: a
// drawing 4 by 2 with `largest` 3 and `scale` 1 ends at 0.75. With nothing drawn, the scale is set
// and the position stays.
void CentreDrawing(Node& node, Vec2 at, float scale, float largest) {
  const std::optional<Rect> drawn = DrawnBounds(node.SetScale(scale));
  if (!drawn) return;
  scale = std::min(scale, largest / std::max(drawn->Size().x, drawn->Size().y));
  // Moves the node back by the scaled offset of the drawing's middle, which lands it on `at` as
  // long as the node isn't rotated.
  node.SetScale(scale).SetPosition(at - drawn->Centre() * scale);
}

void PopIn(Node& node) {
  // A tween still running on the node would fight the new one over its scale. Full size here means
  // a scale of 1.
  CancelTweens(node);
  TweenScale(node.SetScale(0.9f), {1, 1, 1}, 0.2f).WithEase(Ease::OutBack).InRealTime();
}

}  // namespace brinewick
