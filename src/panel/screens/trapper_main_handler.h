#pragma once

#include <array>

#include "core/items.h"
#include "views/widgets.h"

namespace brinewick {

class GorbPanelHandler;

/// The trapper: shows the recipe of the Gorb kind to trap, and how far the chosen food goes towards it.
class TrapperMainHandler : public Component {
 public:
  /// One food family of the recipe.
  struct RecipeSlot {
    SpriteRenderer* FoodIcon = nullptr;
    SpriteRenderer* EnergyIcon = nullptr;
    Text* EnergyTxt = nullptr;
    ProgressBar EnergyBar{};
  };
  static constexpr int kSlotCount = 4;

  void SetValues(GorbPanelHandler& panel);
  void ShowGorbRecipe(const GorbObject& gorb);
  void ShowCurGorbRecipe();
  void ClearGorbRecipe();
  void ClearSelectedGorb();
  /// `slot` counts from 1; any other number is ignored.
  void SetRecipeSlot(int slot, bool enabled, FoodType type, int cur, int max);

  /// The kind chosen for trapping, or null.
  const GorbObject* curGorbRef = nullptr;

  // The node of each of these sprites carries a button.
  SpriteRenderer* AutofillBtn = nullptr;
  SpriteRenderer* ManageBtn = nullptr;
  Text* AutofillBtnTxt = nullptr;
  std::array<RecipeSlot, kSlotCount> slots{};

 private:
  void ClearSlotsFrom(int first);

  GorbPanelHandler* _panel = nullptr;
};

/// A hidden trapper, in the panel's coordinates.
TrapperMainHandler& MakeTrapperMainHandler(Node& parent);

}  // namespace brinewick
