#pragma once

#include "core/items.h"
#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;

/// The details of the food picked in the storeroom or in the catalogue.
class FoodStorageHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void ShowFood(const FoodPtr& food);
  void ShowCatalogFood(const FoodObject& food);
  /// With `preserveRefs` the food stays picked and on display.
  void ClearFood(bool preserveRefs);
  void UpdateStackTxt();
  void OnSellBtnPressed();

  /// The owned stack shown; null in the catalogue.
  FoodPtr curFood;
  const FoodObject* curFoodRef = nullptr;

  Text* ItemStackTxt = nullptr;
  Text* catalogTxt = nullptr;
  Node* Spirals = nullptr;
  Button SellBtn;

 private:
  void SetRecipeSlots(int gold);

  GorbPanelHandler* _panel = nullptr;
};

/// Hidden, in the panel's coordinates.
FoodStorageHandler& MakeFoodStorageHandler(Node& parent);

}  // namespace brinewick
