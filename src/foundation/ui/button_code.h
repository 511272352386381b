#pragma once

namespace brinewick {

/// What a button asks for when it has no action of its own.
enum class ButtonCode {
  None,
  EditGorb,
  EditBoat,
  OpenRaid,
  NextMenuView,
  PrevMenuView,
  GorbPanelBackBtn,
  OptionsMenuBar,
  ShopMenuBar,
  CatalogMenuBar,
  MapMenuBar,
  custom,
  OpenFoodStorage,
  OpenGorbStorage,
  TrapGorb,
  SorcererBtn,
  OpenMarket,
  OpenQuests,
  ShowMinigameSelect,
};

}  // namespace brinewick
