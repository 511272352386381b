/*
 * Builds the hidden cosmetic editor: a group of four slots and two arrows beside them. Slot
 * presses are wired here, while the arrows get their callbacks later, from the handler's
 * SetValues.
 */
#include "panel/gorb_panel_handler.h"
#include "panel/screens/edit_cosmetic_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

constexpr int kOrder = 8;
// The order runs down each column: 0 and 1 on the left, 2 and 3 on the right.
constexpr std::array<Vec2, 4> kSlotPlaces{{{3.96f, 2.454f}, {3.96f, -1.5f}, {7.91f, 2.454f}, {7.91f, -1.5f}}};

EditCosmeticHandler& Build(Node& node) {
  node.SetPosition(GorbPanelHandler::kTopAreaOrigin).SetActive(false);
  auto& editor = node.Add<EditCosmeticHandler>();
  editor.cosmeticSlotsGroup = &node.AddChild("CosmeticSlots");
  for (int i = 0; ItemSlotHandler * &slot : editor.cosmeticSlots) {
    slot = &MakeItemSlot(*editor.cosmeticSlotsGroup, "CosmeticSlot" + std::to_string(i), kOrder);
    // The index is captured by value, since `i` moves on before any press.
    slot->SetAsEditCosmeticSlotMode([&editor, i] { editor.OnCosmeticSlotPressed(i); });
    Place(*slot, kSlotPlaces.at(i++));
  }
  editor.PrevGorbBtn = AddRoundButton(node, "PrevGorbBtn", Glyph::Previous, {-8.75f, -3.6f}, kOrder);
  editor.NextGorbBtn = AddRoundButton(node, "NextGorbBtn", Glyph::Next, {-0.15f, -3.6f}, kOrder);
  for (const Button& arrow : {editor.PrevGorbBtn, editor.NextGorbBtn}) Scale(*arrow.face, 0.75f);
  return editor;
}

}  // namespace

EditCosmeticHandler& MakeEditCosmeticHandler(Node& parent) { return parent.Instantiate("EditCosmetic", Build); }

}  // namespace brinewick
