#pragma once

#include "core/items.h"
#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;

/// The recipe manager: chooses by hand, one food family at a time, how much of each stack goes into the trap.
class TrapperManageHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void OnTabChanged(FoodType newTab);
  void OnNewFoodSelected(const FoodPtr& food);
  void ClearManageRecipe();

  void OnStackbarDrag(float val);
  void OnStackbarBtnPressed(bool add);
  void OnSetStackBtnPressed();

  // The panel tells after each change to the recipe: the preview is dropped, and what the recipe holds is shown.
  void OnSetPreviewSuccess(bool fromAutofill);
  void OnClearFoodTypeSuccess();
  void OnClearSelectedFoodSuccess();

  /// The owned stack selected in the grid, or null.
  FoodPtr curFood;
  FoodType curTab = FoodType::None;

  SpriteRenderer* CurItemIcon = nullptr;
  Button AutofillBtn;
  Button ClearBtn;
  Button SetBtn;
  Text* CurEnergyTxt = nullptr;
  /// The smaller of the committed and the previewed energy.
  ProgressBar CurEnergyBarFill{};
  /// The larger of the two.
  ProgressBar CombinedEnergyBarFill{};

 private:
  void OnEnable() override;
  void OnDisable() override;

  int RequiredEnergy() const;
  int ItemEnergy() const;
  /// How many items of the selected stack the recipe holds.
  int ListedStack() const;
  void CheckStackBounds(int newStack);
  void ShowPreview();
  void UpdateBarFill(int cur, int max);
  void ShowCommitted();
  /// An empty bar still shows its round start.
  static void SetBarWidth(const ProgressBar& bar, float fraction);

  GorbPanelHandler* _panel = nullptr;
  int _setStack = 0;
  int _setEnergy = 0;
  int _previewStack = 0;
};

/// A hidden recipe manager, in the panel's coordinates.
TrapperManageHandler& MakeTrapperManageHandler(Node& parent);

}  // namespace brinewick
