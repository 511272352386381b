/*
 * Assembles the slider as one sorting group and hands each part to its handler, which the two step
 * buttons call back with a flag for plus or minus.
 */
#include "views/buttons.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

// The callback keeps a reference to `bar`, so the button must not outlive it; as a child of the
// bar's node it is built to go with it.
SpriteRenderer* AddStepButton(StackBarHandler& bar, bool plus) {
  const Button button = AddRoundButton(bar.GetNode(), plus ? "AddBtn" : "RestBtn", plus ? Glyph::Plus : Glyph::Minus,
                                       {}, 1, [&bar, plus] { bar.OnStepPressed(plus); });
  Scale(*button.face, 0.66f);
  return button.face;
}

}  // namespace

StackBarHandler& MakeStackBar(Node& parent, int order) {
  Node& node = AddSortedGroup(parent, "StackBar", {}, order);
  auto& bar = node.Add<StackBarHandler>();
  bar.StackLineBg = &AddPill(node, "StackLineBg", {}, {1, 1}, 0, palette::kMist);
  // One order above the background, so the filled part covers the line, while the knob at 3 lies
  // over both.
  bar.StackLineFill = &AddSliced(node, "StackLineFill", GetSprite("PillFromLeft"), {}, {1, 1}, 1, palette::kTeal);
  bar.StackSliderIcon = &AddSprite(node, "StackSliderIcon", GetSprite("StackKnob"), {}, 3).GetNode();
  AddCollider(*bar.StackSliderIcon, {1.6f, 2}, 3);
  bar.RestBtn = AddStepButton(bar, false);
  bar.AddBtn = AddStepButton(bar, true);

  Node& numbers = *(bar.NumbersGroup = &node.AddChild("Numbers"));
  AddPill(numbers, "CountBg", {-1.6f, 0}, {2.3f, 1.25f}, 0, palette::kSlate);
  bar.CurStackTxt = &AddLabel(numbers, "CurStackTxt", "0", {-1.6f, 0}, {1.8f, 1.25f}, 1, {.size = 44, .color = kWhite});
  bar.curStackIcon = &AddSprite(numbers, "CurStackIcon", Art().EnergyIcon, {0.55f, 0}, 1);
  bar.CurStackSumTxt =
      &AddLabel(numbers, "CurStackSumTxt", "0", {2.25f, 0}, {2, 1.25f}, 1, {.size = 44, .align = Align::Left});
  bar.UpdateBarPosition({}, {0, 2}, 5.2f);
  return bar;
}

}  // namespace brinewick
