#pragma once

#include <string>
#include <string_view>

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "graphics/graphics_reference.h"
#include "views/palette.h"

// The builders that templates are written with. Each adds a child `name` to `parent`, at `at`, drawn at `order` on the
// default layer: a screen gets its own layer from a sorting group at its root. Buttons are in views/buttons.h.
namespace brinewick {

class GorbSpriteHandler;

/// A node whose contents are sorted among themselves, and drawn together at `order`.
Node& AddSortedGroup(Node& parent, std::string name, Vec2 at, int order, SortingLayer layer = SortingLayer::Default);

SpriteRenderer& AddSprite(Node& parent, std::string name, const Sprite* sprite, Vec2 at, int order,
                          Color tint = kWhite);
SpriteRenderer& AddSliced(Node& parent, std::string name, const Sprite* sprite, Vec2 at, Vec2 size, int order,
                          Color tint = kWhite);
/// A rectangle with round corners.
SpriteRenderer& AddPlate(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color);
/// A bar with round ends, of any thickness.
SpriteRenderer& AddPill(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color);
/// A row of waves, each 1.32 units wide.
SpriteRenderer& AddWave(Node& parent, std::string name, Vec2 at, float width, int order);
/// A braid that runs `length` units from `from`, turned `degrees` anticlockwise from the x axis. It repeats every
/// 1.5 units and is 0.833 thick.
SpriteRenderer& AddBraid(Node& parent, std::string name, Vec2 from, float length, float degrees, int order);
/// An empty Gorb view that draws as one group.
GorbSpriteHandler& AddGorbView(Node& parent, Vec2 at, float scale, int order);

struct ProgressBar {
  SpriteRenderer* track;
  /// It grows from the left end, one order above the track.
  SpriteRenderer* fill;

  void SetFraction(float fraction) const;
};
ProgressBar AddProgressBar(Node& parent, std::string name, Vec2 at, Vec2 size, int order, Color color = palette::kTeal);

struct LabelStyle {
  float size = fonts::kBody;
  Color color = palette::kInk;
  Align align = Align::Center;
  bool wrap = true;
  /// With a darker edge, which keeps light lettering legible on any colour.
  bool edged = false;
};
/// White with a darker edge, for buttons, bars and anything over a picture.
constexpr LabelStyle Caption(float size = fonts::kBody) { return {.size = size, .color = kWhite, .edged = true}; }
/// A text that wraps in `box`, which is centred on `at`, and shrinks to fit it.
Text& AddLabel(Node& parent, std::string name, std::string_view text, Vec2 at, Vec2 box, int order,
               LabelStyle style = {});
void SetEdge(Text& text, bool edged);
/// `text` set higher by `ems` of its size, with a tag. Place the label that shows it `RiseOf` lower, and it stands
/// where it would without the tag.
std::string Raised(float ems, std::string_view text);
/// How far `ems` of its size raise a label where it is placed.
float RiseOf(const Text& label, float ems);

/// Makes `node`, which may draw nothing, take the presses within `size`.
BoxCollider& AddCollider(Node& node, Vec2 size, int order);
/// Keeps every press from what is drawn below `order`, and shows nothing.
BoxCollider& AddShield(Node& parent, std::string name, int order);
/// A shield that dims the whole screen.
SpriteRenderer& AddBackdrop(Node& parent, std::string name, int order, Color color = palette::kNight.WithAlpha(0.88f));

// What a view does to its widgets all day.
inline void Show(const Component& widget, bool shown) { widget.GetNode().SetActive(shown); }
inline bool IsShown(const Component& widget) { return widget.GetNode().IsActive(); }
inline void Place(const Component& widget, Vec2 at) { widget.GetNode().SetPosition(at); }
inline void Scale(const Component& widget, float scale) { widget.GetNode().SetScale(scale); }

/// Puts the middle of the sprites on and below `node` at `at`. They are drawn at `scale`, or as much smaller as keeps
/// them within `largest` units either way.
void CentreDrawing(Node& node, Vec2 at, float scale, float largest);
/// Lets `node` swell to its full size with a little bounce.
void PopIn(Node& node);

}  // namespace brinewick
