/*
 * Works out everything the grid lists, over all its pages, and how many storage places those pages
 * cover. The item type picks the lister, and each lister then goes by the mode, the chosen tab or
 * both. Owned Gorbs and food are listed as shared pointers, catalogue entries as plain pointers
 * into the catalogue.
 */
#include "core/lists.h"
#include "panel/gorb_panel_handler.h"

namespace brinewick {

std::vector<GridItem> GorbPanelHandler::ListGridItems() const {
  switch (_curItemType) {
    case ItemType::Gorb: return ListGorbs();
    case ItemType::Food: return ListFoods();
    case ItemType::GorbCosmetic:
    case ItemType::BoatCosmetic: return ListCosmetics();
    case ItemType::MarketList: return {Game().MarketPromoList.begin(), Game().MarketPromoList.end()};
    default: return {};
  }
}

std::vector<GridItem> GorbPanelHandler::ListGorbs() const {
  std::vector<GridItem> items;
  if (curMode == PanelMode::GorbTrapper) {
    // Binding by reference matters here: the address taken is that of the catalogue's own entry,
    // where a copy would leave a dangling pointer.
    for (const auto& [code, kind] : Catalogue::gorbReference) items.emplace_back(&kind);
  } else if (curMode == PanelMode::GorbCatalog) {
    for (const auto& [race, variants] : Catalogue::gorbRaceVarants) {
      for (const auto& [letter, variant] : variants) items.emplace_back(&variant);
    }
  } else {
    for (const auto& [id, gorb] : Data().gorbInventory) {
      if (IsListed(*gorb)) items.emplace_back(gorb);
    }
  }
  return items;
}

bool GorbPanelHandler::IsListed(const Gorb& gorb) const {
  const GorbState state = gorb.curGorbState;
  if (state == GorbState::OnTrap || state == GorbState::Trapping) return false;
  const bool atHome = state == GorbState::OnStorage;
  // Crew already on this boat stay listed so that they can be found among those at home, while
  // Gorbs away elsewhere are left out. This needs curBoatRef to be set.
  if (curMode == PanelMode::SelectCrew) return atHome || Contains(curBoatRef->gorbsAboard, gorb.UniqueID);
  // True lists those at home, false those away; Gorbs on a trap were turned down above for both.
  return atHome == gorbHouseShowInactive;
}

std::vector<GridItem> GorbPanelHandler::ListFoods() const {
  std::vector<GridItem> items;
  if (curMode == PanelMode::FoodCatalog) {
    for (const auto& [code, food] : Catalogue::foodReference) {
      if (food.foodType == CurFoodType()) items.emplace_back(&food);
    }
  } else {
    for (const auto& [id, stack] : Data().foodInventory) {
      if (Catalogue::foodReference.at(stack->SKUcode).foodType == CurFoodType()) items.emplace_back(stack);
    }
  }
  return items;
}

std::vector<GridItem> GorbPanelHandler::ListCosmetics() const {
  std::vector<GridItem> items;
  if (IsBuyingCosmetics()) {
    for (const auto& [code, cosmetic] : Catalogue::cosmeticReference.at(curCosmeticTab)) {
      // A price below 1 marks a cosmetic as not for sale.
      const bool forSale = !cosmetic->AchievementOnly && cosmetic->Value >= 1;
      if (forSale && !Data().OwnsCosmetic(code)) items.emplace_back(cosmetic.get());
    }
  } else {
    for (const auto& [code, owned] : Data().cosmeticInventory.Get(curCosmeticTab)) {
      // An owned code that the catalogue lacks is skipped.
      if (const CosmeticObject* cosmetic = Catalogue::FindCosmetic(code)) items.emplace_back(cosmetic);
    }
  }
  return items;
}

int GorbPanelHandler::CountStorageSpaces() const {
  const int listed = static_cast<int>(_gridItems.size());
  // The list can outgrow the storage: with 20 places and 22 Gorbs, the pages count 22.
  if (curMode == PanelMode::GorbStorage) return std::max(Data().gorbInventorySize, listed);
  if (curMode != PanelMode::FoodStorage || foodTabsCarousel.empty()) return 0;
  // The free places, and those that this family takes.
  return Data().foodInventorySize - Game().GetCurUsedFoodSlotsForType(FoodType::Any) +
         Game().GetCurUsedFoodSlotsForType(CurFoodType());
}

}  // namespace brinewick
