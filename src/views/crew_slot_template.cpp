/*
 * Builds one seat and hands its parts to a `CrewSlotHandler`, to which both of its buttons call
 * back. The energy bar and the feed button share one group, so that the handler can hide them
 * together.
 */
#include "views/buttons.h"
#include "views/crew_slot_handler.h"
#include "views/name_label.h"

namespace brinewick {

CrewSlotHandler& MakeCrewSlot(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& seat = node.Add<CrewSlotHandler>();
  seat.GorbNameTxt = &AddLabel(node, "GorbNameTxt", "", {0, 2.45f}, {3.7f, 1}, 9, {.size = fonts::kSmall});
  seat.GorbNameTxt->style.smallestScale = kSmallestNameScale;
  seat.GorbSlotBg = AddIconButton(node, "Seat", Art().SmallSlotBg, {}, 6, [&seat] { seat.OnCrewSlotPressed(); }).face;
  seat.SlotBgTxt = &AddLabel(seat.GorbSlotBg->GetNode(), "SlotBgTxt", "", {0.05f, 0.15f}, {2.7f, 2.5f}, 7);
  seat.GorbSprite = &AddGorbView(node, {}, 0.33f, 8);
  seat.RedCross = &AddSprite(node, "RedCross", GetSprite("RedCross"), {1.5f, 1.5f}, 10);

  Node& feeding = *(seat.FeedItemsGroup = &node.AddChild("FeedItems"));
  seat.EnergyBarFill = AddProgressBar(feeding, "EnergyBar", {0.1f, -2.55f}, {2.72f, 0.66f}, 6).fill;
  AddSprite(feeding, "EnergyIcon", Art().EnergyIcon, {-1.3f, -2.55f}, 8);
  const Button feed = AddTextButton(
      feeding, "FeedBtn", ButtonFace::Orange, "", {0, -4.3f}, {3.1f, 1.75f}, 7, [&seat] { seat.FeedBtnPressed(); },
      fonts::kBody);
  seat.FeedBtn = feed.face;
  seat.FeedBtnTxt = feed.caption;
  // Order 6 puts the arrow behind the button's face, which has 7.
  seat.FeedBtnArrow = &AddSprite(feed.face->GetNode(), "Arrow", GetSprite("ButtonTip"), {0, 0.85f}, 6);
  // Comes last because it writes through pointers set above. It leaves the seat empty and
  // unlocked, with the feeding group hidden.
  seat.ClearSlot(false);
  return seat;
}

}  // namespace brinewick
