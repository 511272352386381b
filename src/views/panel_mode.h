#pragma once

namespace brinewick {

/// What the item panel shows. `Map` is no panel: it only names the world map's title banner.
enum class PanelMode {
  None,
  SelectCrew,
  EditBoat,
  FoodStorage,
  GorbStorage,
  GorbTrapper,
  FeedCrew,
  FeedGorbTab,
  EditGorbTab,
  ManageTrapper,
  MarketPromos,
  MarketGorbSkins,
  MarketBoatSkins,
  ClaimLoot,
  IAPShop,
  OptionsMenu,
  QuestPanel,
  GorbCatalog,
  FoodCatalog,
  AchievementsPanel,
  ClaimTrappedGorb,
  Map,
  MinigameSelect,
};

}  // namespace brinewick
