#pragma once

#include "core/items.h"
#include "panel/screens/energy_gauge.h"
#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;

/// The details of the Gorb picked in the house or in the catalogue.
class GorbStorageHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void ShowGorb(const GorbPtr& gorb);
  void ShowGorb(const GorbObjectVariant& variant);
  void ShowCurSelected() { ShowGorb(curGorb); }
  /// With `preserveRefs` the Gorb stays picked and on display.
  void ClearGorb(bool preserveRefs);
  void OnSellBtnPressed();

  /// The owned Gorb shown. It stays picked while the house's other tabs show.
  GorbPtr curGorb;
  const GorbObject* curGorbRef = nullptr;

  EnergyGauge gauge;
  /// In the house.
  Text* FlavorTxt = nullptr;
  /// Says where a Gorb is that cannot be sold.
  Text* StatusTxt = nullptr;
  Text* CatalogModeTxt = nullptr;
  Text* RecipeOnTopTxt = nullptr;
  Node* SpiralsOrnament = nullptr;
  Button SellBtn;

 private:
  GorbPanelHandler* _panel = nullptr;
};

/// Hidden, in the panel's coordinates.
GorbStorageHandler& MakeGorbStorageHandler(Node& parent);

}  // namespace brinewick
