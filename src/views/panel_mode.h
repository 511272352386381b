#pragma once

#include "core/named_enum.h"

namespace brinewick {

/// What the item panel shows. `Map` is no panel: it only names the world map's title banner.
BRINEWICK_NAMED_ENUM(PanelMode, None, SelectCrew, EditBoat, FoodStorage, GorbStorage, GorbTrapper, FeedCrew,
                     FeedGorbTab, EditGorbTab, ManageTrapper, MarketPromos, MarketGorbSkins, MarketBoatSkins, ClaimLoot,
                     IAPShop, OptionsMenu, QuestPanel, GorbCatalog, FoodCatalog, AchievementsPanel, ClaimTrappedGorb,
                     Map, MinigameSelect)

}  // namespace brinewick
