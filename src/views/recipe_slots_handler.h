#pragma once

#include <array>
#include <string_view>

#include "views/widgets.h"

namespace brinewick {

/// A centred line of up to four icons with captions, for the foods and prices that belong to the item on display.
class RecipeSlotsHandler : public Component {
 public:
  static constexpr int kSlotCount = 4;

  /// `slot` counts from 1; any other number is ignored.
  void SetRecipeSlot(int slot, const Sprite* item, std::string_view txt);
  /// Centres the first `numActive` slots. The others stay where they are.
  void UpdateSlotPositions(int numActive);
  void ClearAllSlots();

  Vec2 slotLims{-0.72f, 8.1f};
  float slotSeparation = 2.917f;
  std::array<SpriteRenderer*, kSlotCount> RecipeSlots{};
  std::array<Text*, kSlotCount> RecipeSlotTxts{};
};

/// An empty line with its icons, 2 units tall, at y 0 and their captions at y -1.6.
RecipeSlotsHandler& MakeRecipeSlots(Node& parent, int order);

}  // namespace brinewick
