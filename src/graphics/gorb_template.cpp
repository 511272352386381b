/*
 * Builds the nodes and renderers that a GorbSpriteHandler dresses, with null sprites so that the
 * view starts empty. Body and TailRoot are pivots whose offsets are cancelled one level below:
 * parts keep the view's own coordinates, yet Body can turn or scale about the feet and the tail
 * about its root. The idle component comes last, once every renderer is in place.
 */
#include "graphics/gorb_idle.h"

namespace brinewick {
namespace {

constexpr Vec2 kFeet{0, -4.38f};
constexpr Vec2 kTailRoot{-1.2f, -2.75f};

}  // namespace

// The item sheet gives the extras their orders among these: 8 in the right hand, 17 for the peg leg, 30 on top.
GorbSpriteHandler& MakeGorbView(Node& parent) {
  using enum GorbPart;
  Node& node = parent.AddChild("Gorb");
  node.Add<SortingGroup>();
  auto& view = node.Add<GorbSpriteHandler>();
  Node& body = node.AddChild("Body", kFeet);
  Node& canvas = body.AddChild("Canvas", -kFeet);
  const auto layer = [&canvas](const char* name, int order) {
    return &AddSprite(canvas, name, nullptr, {}, {.order = order});
  };
  const auto part = [&](GorbPart which, const char* name, int order, Vec2 at = {}) {
    view.parts[static_cast<std::size_t>(which)] = layer(name, order);
    view.Part(which).GetNode().SetPosition(at);
  };
  Node& tail = canvas.AddChild("TailRoot", kTailRoot);
  // The part sits at (1.2, 2.75) under a root at (-1.2, -2.75), so the two cancel out.
  part(Tail, "Tail", 2, -kTailRoot);
  view.Part(Tail).GetNode().SetParent(tail, false);
  part(RightLeg, "RightLeg", 4);
  part(LeftLeg, "LeftLeg", 4);
  view.CosmeticRightLeg = layer("CosmeticRightLeg", 6);
  view.CosmeticLeftLeg = layer("CosmeticLeftLeg", 6);
  part(RightArm, "RightArm", 10);
  view.CosmeticRightArm = layer("CosmeticRightArm", 12);
  part(Torso, "Torso", 14);
  view.CosmeticTorsoLegs = layer("CosmeticTorsoLegs", 16);
  view.CosmeticTorso = layer("CosmeticTorso", 18);
  part(LeftArm, "LeftArm", 20);
  view.CosmeticLeftArm = layer("CosmeticLeftArm", 21);
  part(RightEar, "RightEar", 22, {1.9f, 2.7f});
  part(LeftEar, "LeftEar", 22, {-1.5f, 2.7f});
  part(Head, "Head", 24);
  part(Mouth, "Mouth", 25);
  part(Nose, "Nose", 26);
  part(RightEye, "RightEye", 26, {1.6f, 0.86f});
  part(LeftEye, "LeftEye", 26, {-0.66f, 0.86f});
  // No position is given, as each drawing sets the eyebrows high or low.
  part(RightEyebrow, "RightEyebrow", 28);
  part(LeftEyebrow, "LeftEyebrow", 28);
  // Only a starting order: WearMisc replaces it with the catalogue's, so 17 falls between the
  // torso legwear (16) and the top (18).
  view.MiscCosmetic = layer("MiscCosmetic", 30);
  view.CosmeticHead = layer("CosmeticHead", 32);
  for (SpriteRenderer* mirrored : {&view.Part(RightLeg), view.CosmeticRightLeg})
    mirrored->GetNode().SetScale({-1, 1, 1});
  node.Add<GorbIdle>(view, body, tail);
  return view;
}

}  // namespace brinewick
