/*
 * Builds an item slot as one sorted group of sprites, labels, pills and a tap area, and stores
 * pointers to them in the slot's handler. MakeItemSlot creates the starting parts and clears the
 * slot before handing it back. The remaining methods add parts under the same node, and two of
 * them add labels or a small head that MakeItemSlot leaves out.
 */
#include "graphics/gorb_sprite_handler.h"
#include "views/buttons.h"
#include "views/item_slot_handler.h"
#include "views/name_label.h"

namespace brinewick {

ItemSlotHandler& MakeItemSlot(Node& parent, std::string name, int order) {
  Node& node = AddSortedGroup(parent, std::move(name), {}, order);
  auto& slot = node.Add<ItemSlotHandler>();
  slot.slotButton = &AddTapArea(node, "SlotBtn", {}, {3.8f, 3.9f}, 0, [&slot] { slot.OnSlotPressed(); });
  slot.ItemSlotBg = &AddSprite(node, "ItemSlotBg", nullptr, {}, 1);
  slot.ItemSlot = &AddSprite(node, "ItemSlot", nullptr, {}, 2);
  slot.InstantiateGorbSprite();
  slot.QuestionMarkTxt = &AddLabel(node, "QuestionMarkTxt", "?", {0, 0.05f}, {3, 3.2f}, 3, {.size = 120});
  slot.BarBg = &AddPill(node, "BarBg", {}, {1, 1}, 4, kWhite);
  slot.BarIcon = &AddSprite(node, "BarIcon", nullptr, {}, 5);
  slot.BarTxt = &AddLabel(node, "BarTxt", "", {}, {1, 1}, 6, Caption());
  slot.TopStackBg = &AddPill(node, "TopStackBg", {}, {1, 1}, 4, palette::kSlate);
  // This label hangs under its pill, unlike the parts above, so it moves with the pill and its
  // place is measured from there.
  slot.TopStackTxt = &AddLabel(slot.TopStackBg->GetNode(), "TopStackTxt", "", {}, {3, 0.9f}, 6, {.color = kWhite});
  slot.FakeTransparencySprite = &AddPlate(node, "FakeTransparency", {0, -0.15f}, {3.7f, 4.15f}, 7, kWhite);
  slot.RedCross = &AddSprite(node, "RedCross", GetSprite("RedCross"), {1.5f, 1.6f}, 8);
  slot.ClearSlot();
  return slot;
}

void ItemSlotHandler::InstantiateGorbSprite() {
  // MakeItemSlot has already made the view, so a later call keeps it instead of stacking a second
  // one.
  if (!gorbSpriteHandler) gorbSpriteHandler = &AddGorbView(GetNode(), {}, 1, 3);
}

void ItemSlotHandler::AddEmptyLabel() {
  slotBgTxt = &AddLabel(GetNode(), "SlotBgTxt", "", {0.15f, 0.1f}, {3, 2}, 2, {.color = Art().LightGrayTxt});
}

void ItemSlotHandler::AddNamePlates() {
  ClaimLootItemNameTxt = &AddLabel(GetNode(), "ItemNameTxt", "", {0.1f, 3.15f}, {7, 1}, 6);
  ClaimLootBlobGorbNameTxt =
      &AddLabel(GetNode(), "GorbNameTxt", "", {1.85f, 3.2f}, {3.7f, 1.3f}, 6, {.align = Align::Left});
  ClaimLootBlobGorbNameTxt->style.smallestScale = kSmallestNameScale;
  _crewFace = &AddGorbView(GetNode(), {-1.327f, 3}, 0.33f, 8);
  _crewFace->ShowOnlyGorbHead(true);
}

}  // namespace brinewick
