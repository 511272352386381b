/*
 * Keeps a row of icons with captions: slots are filled by number and then centred by the count in
 * use. Filling and centring are separate steps, and neither does the other's work.
 */
#include "views/recipe_slots_handler.h"

#include <algorithm>

#include "graphics/layout.h"

namespace brinewick {

void RecipeSlotsHandler::SetRecipeSlot(int slot, const Sprite* item, std::string_view txt) {
  if (slot < 1 || slot > kSlotCount) return;
  // Callers count from 1, the arrays from 0.
  RecipeSlots[slot - 1]->sprite = item;
  RecipeSlotTxts[slot - 1]->SetText(txt);
}

void RecipeSlotsHandler::UpdateSlotPositions(int numActive) {
  for (int i = 0; i < std::min(numActive, kSlotCount); ++i) {
    GorbTools::SetItemSlotsLine(RecipeSlots[i]->GetNode(), i, numActive, slotLims.x, slotLims.y, slotSeparation);
  }
}

void RecipeSlotsHandler::ClearAllSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) SetRecipeSlot(slot, nullptr, "");
}

RecipeSlotsHandler& MakeRecipeSlots(Node& parent, int order) {
  Node& node = parent.AddChild("RecipeSlots");
  auto& line = node.Add<RecipeSlotsHandler>();
  for (int i = 0; i < RecipeSlotsHandler::kSlotCount; ++i) {
    // The caption made next is a child of this icon, so UpdateSlotPositions moves both by moving
    // the icon.
    line.RecipeSlots[i] = &AddSprite(node, "RecipeSlot" + std::to_string(i + 1), nullptr, {}, order);
    line.RecipeSlotTxts[i] =
        &AddLabel(line.RecipeSlots[i]->GetNode(), "Txt", "", {0, -1.6f}, {2.8f, 1}, order, {.size = 32});
  }
  return line;
}

}  // namespace brinewick
