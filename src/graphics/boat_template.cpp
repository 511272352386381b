/*
 * Builds the node tree of a boat and hands its renderers to the view. The hull, mast, spreader and
 * sail ornament start without a sprite, which the view sets when it draws. `BoatGroup` has to
 * exist before the sail and the hull are added, since both hang under it.
 */
#include "engine/animation/animator.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

constexpr float kMastX = 0.785f;

void AddSail(BoatSpriteHandler& view) {
  // The rig stands on a mast of 7.12, short enough for its head to end between the posts of the pier above.
  constexpr float kMastHeight = 7.12f, kMastFoot = 2.3f, kMastHead = kMastFoot + kMastHeight;
  // The masthead is at 2.3 + 7.12 = 9.42, which puts the cloth at 5.87.
  constexpr Vec2 kCloth{kMastX, kMastHead - 3.55f};
  Node& sail = view.BoatGroup->AddChild("SailGroup");
  view.SailGroup = &sail;
  Node& pennant =
      AddSprite(sail, "Pennant", Art().BoatSpecial00, {0.93f, kMastHead - 0.45f}, {.order = 9}).Scaled(0.8f).GetNode();
  // The clip starts and ends at the pennant's own scale of 0.8, so the loop has no jump.
  Animate(pennant, AnimationClip(0.9f).Looping().ScaleX(pennant, {{0, 0.8f}, {0.45f, 0.68f}, {0.9f, 0.8f}}));
  view.SailMast = &AddSprite(sail, "Mast", nullptr, {kMastX, kMastFoot + kMastHeight / 2}, {.order = 10})
                       .Sliced({0.6875f, kMastHeight});
  view.SailBase = &AddSprite(sail, "SailBase", kCloth, {.order = 11});
  view.SailOrnament = &AddSprite(sail, "Ornament", nullptr, kCloth, {.order = 12});
  view.SailTopShadow = &AddSprite(sail, "SailTopShadow", kCloth, {.order = 13});
  view.SailCornerShadow = &AddSprite(sail, "SailCornerShadow", kCloth, {.order = 13});
  view.SailSpreader = &AddSprite(sail, "Spreader", nullptr, {kMastX, kMastHead - 0.95f}, {.order = 14});
}

void AddHull(BoatSpriteHandler& view) {
  Node& hull = *view.BoatGroup;
  view.BoatTail = &AddSprite(hull, "Tail", nullptr, {-0.95f, 2.5f}, {.order = 26});
  view.BoatFront = &AddSprite(hull, "Front", nullptr, {2.517f, 2.5f}, {.order = 26});
  view.BoatMid = &AddSprite(hull, "Mid", nullptr, {kMastX, 2.5f}, {.order = 27});
  // A child of the mid-section, so that cloning the section brings its ornament along. It must
  // stay child 0, where the view looks for it.
  view.BoatOrnament = &AddSprite(view.BoatMid->GetNode(), "Ornament", nullptr, {0, -1.5f}, {.order = 28});
}

}  // namespace

BoatSpriteHandler& MakeBoatView(Node& parent) {
  Node& boat = parent.AddChild("Boat");
  auto& view = boat.AddChild("View").Add<BoatSpriteHandler>();
  view.BoatGroup = &view.GetNode().AddChild("BoatGroup");
  AddSail(view);
  AddHull(view);
  AddSprite(boat, "BoatWaveSkirt", {kMastX, 0.12f}, {.order = 29}).GetNode().SetActive(false);
  return view;
}

}  // namespace brinewick
