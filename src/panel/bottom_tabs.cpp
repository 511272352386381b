/*
 * Draws the row of tabs under the item grid and turns a press on one into a new page of items. For
 * food, foodTabsCarousel is a ring of families, curTabIndex the chosen family and curFoodTab the
 * tab from 2 to 4 that is lit for it; the other tabs show its neighbours in the ring. Cosmetics
 * use the same tabs from the first one on, without arrows. UpdateFoodTypesOnCarousel has to
 * rebuild the ring before the tabs are drawn, since drawing only reads it.
 */
#include "core/lists.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/trapper_main_handler.h"

namespace brinewick {
namespace {

// The food tabs lie between two arrows, which scroll the families under them in a ring.
constexpr int kLeftArrow = 1, kFirstFoodTab = 2, kLastFoodTab = 4, kRightArrow = 5;
constexpr int kFoodTabs = kLastFoodTab - kFirstFoodTab + 1;

// The same tabs serve as arrows and as cosmetic tabs, so the rotation is reset each time.
// Otherwise the first tab would keep the left arrow's half turn when it shows a cosmetic.
void ShowTab(const IconTab& tab, const Sprite* icon, bool selected) {
  Show(*tab.bg, true);
  tab.bg->sprite = selected ? Art().MenuTabOn : Art().MenuTabOff;
  tab.icon->color = kWhite;
  tab.icon->sprite = icon;
  tab.icon->GetNode().SetRotation(0);
}

void ShowArrow(const IconTab& tab, float turn) {
  ShowTab(tab, Art().BracketArrow, false);
  tab.bg->sprite = nullptr;
  tab.icon->GetNode().SetRotation(turn);
}

CosmeticType FirstCosmeticTab(ItemType items) {
  return items == ItemType::BoatCosmetic ? CosmeticType::Boat_Body : CosmeticType::Gorb_Head;
}

std::vector<FoodType> FamiliesOnOffer(const GameData& data, bool wholeCatalogue) {
  std::vector<FoodType> families;
  const auto add = [&families](SKU food) {
    const FoodType type = Catalogue::foodReference.at(food).foodType;
    if (!Contains(families, type)) families.push_back(type);
  };
  if (wholeCatalogue) {
    for (const auto& [code, food] : Catalogue::foodReference) add(code);
  } else {
    for (const auto& [id, stack] : data.foodInventory) add(stack->SKUcode);
  }
  std::sort(families.begin(), families.end());
  return families;
}

}  // namespace

FoodType GorbPanelHandler::CurFoodType() const {
  return curTabIndex < std::ssize(foodTabsCarousel) ? foodTabsCarousel[curTabIndex] : FoodType::None;
}

int GorbPanelHandler::BoundTabIndex(int tab) const {
  const int count = static_cast<int>(foodTabsCarousel.size());
  // The remainder of a negative number is negative in C++, hence the added count: with 5 families,
  // tab -1 gives (-1 + 5) % 5 = 4.
  return count == 0 ? 0 : (tab % count + count) % count;
}

void GorbPanelHandler::UpdateFoodTypesOnCarousel(bool fromFirst) {
  // Read before the ring is rebuilt, while curTabIndex still refers to the old list.
  const FoodType before = CurFoodType();
  if (curMode == PanelMode::ManageTrapper) {
    foodTabsCarousel.clear();
    for (const auto& [type, energy] : trapperMainHandler->curGorbRef->recipe) foodTabsCarousel.push_back(type);
  } else {
    foodTabsCarousel = FamiliesOnOffer(Data(), curMode == PanelMode::FoodCatalog);
  }

  const int count = static_cast<int>(foodTabsCarousel.size());
  const int kept =
      static_cast<int>(std::find(foodTabsCarousel.begin(), foodTabsCarousel.end(), before) - foodTabsCarousel.begin());
  // A family that is still listed stays chosen, wherever it has moved. If it is gone, the old
  // index stays but is cut to the last family: index 4 with 4 families left gives 3, and an empty
  // ring gives 0. The old index is the upper bound of the clamp, so it must not be negative.
  curTabIndex = fromFirst ? 0 : kept < count ? kept : std::clamp(count - 1, 0, curTabIndex);
  curFoodTab = std::min(kFirstFoodTab + curTabIndex, kLastFoodTab);
}

void GorbPanelHandler::SetBottomAreaTabs() {
  const bool foods = _curItemType == ItemType::Food && curMode != PanelMode::ManageTrapper;
  const bool cosmetics = _curItemType == ItemType::GorbCosmetic || _curItemType == ItemType::BoatCosmetic;
  BottomAreaTabsGroup->SetActive(foods || cosmetics);
  ExtraTabsIconsGroup->SetActive(foods && std::ssize(foodTabsCarousel) > kFoodTabs);
  // All tabs are hidden first, because the branches below show only those that they use.
  for (const IconTab& tab : bottomTabs) Show(*tab.bg, false);
  if (foods) UpdateBottomCarouselTabs();
  if (cosmetics) SetCosmeticTabs();
  Log::Info("tab mode: {}", NameOf(curMode));
}

void GorbPanelHandler::UpdateBottomCarouselTabs() {
  const int count = static_cast<int>(foodTabsCarousel.size());
  ShowArrow(bottomTabs[kLeftArrow - 1], 180);
  ShowArrow(bottomTabs[kRightArrow - 1], 0);
  for (int tab = kFirstFoodTab; tab < kFirstFoodTab + std::min(count, kFoodTabs); ++tab) {
    // With 5 families, index 4 and tab 3 lit, tabs 2 to 4 show families 3, 4 and 0.
    const FoodType type = foodTabsCarousel[BoundTabIndex(curTabIndex + tab - curFoodTab)];
    const bool selected = tab == curFoodTab;
    ShowTab(bottomTabs[tab - 1], selected ? Art().GetFoodTabOnIcon(type) : Art().GetFoodTabOffIcon(type), selected);
  }
  ChangeBottomTabBgs(curFoodTab);
}

void GorbPanelHandler::ChangeBottomTabBgs(int tab) {
  constexpr Vec2 kBottomTabDefSize{2.95f, 2.1f};
  for (int number = 1; const IconTab& bottomTab : bottomTabs) {
    const bool selected = number++ == tab;
    bottomTab.bg->sorting.order = selected ? 6 : 4;
    bottomTab.icon->sorting.order = selected ? 7 : 5;
    if (!selected) continue;
    bottomTab.bg->sprite = Art().MenuTabOn;
    const bool end = tab == kLeftArrow || tab == kRightArrow;
    if (end && bottomTab.bg->size.x < 2.9f) bottomTab.bg->size = kBottomTabDefSize;
  }
}

const Sprite* GorbPanelHandler::CosmeticTabIcon(CosmeticType type, bool selected) {
  const std::array on{Art().GorbHouseHeadTabOn, Art().GorbHouseBodyTabOn, Art().GorbHouseLegsTabOn,
                      Art().GorbHouseMiscTabOn, Art().BoatBodyTabOn,      Art().BoatSailTabOn};
  const std::array off{Art().GorbHouseHeadTabOff, Art().GorbHouseBodyTabOff, Art().GorbHouseLegsTabOff,
                       Art().GorbHouseMiscTabOff, Art().BoatBodyTabOff,      Art().BoatSailTabOff};
  // Both arrays must follow the numeric order of CosmeticType. A negative value becomes a huge
  // index here and gets no icon, like one past the end.
  const auto index = static_cast<size_t>(type);
  return index < on.size() ? (selected ? on : off)[index] : nullptr;
}

void GorbPanelHandler::SetCosmeticTabs() {
  const int first = static_cast<int>(FirstCosmeticTab(_curItemType));
  const int count = _curItemType == ItemType::BoatCosmetic ? 2 : 4;
  for (int type = first; type < first + count; ++type) {
    const bool selected = type == static_cast<int>(curCosmeticTab);
    ShowTab(bottomTabs[type - first], CosmeticTabIcon(static_cast<CosmeticType>(type), selected), selected);
  }
  ChangeBottomTabBgs(static_cast<int>(curCosmeticTab) - first + 1);
}

void GorbPanelHandler::OnBottomTabPressed(int tab) {
  if (_curItemType == ItemType::Food) return OnFoodTabPressed(tab);
  const auto type = static_cast<CosmeticType>(static_cast<int>(FirstCosmeticTab(_curItemType)) + tab - 1);
  if (type == curCosmeticTab) return;
  curCosmeticTab = type;
  SetLayoutItems(_curItemType, true, true);
  PanelClickSound(true);
}

void GorbPanelHandler::OnFoodTabPressed(int tab) {
  const int count = static_cast<int>(foodTabsCarousel.size());
  if (count == 0) return;
  Log::Info("bottom tab pressed: {}, Prev food selected selected: {}", tab, NameOf(CurFoodType()));
  if (tab == curFoodTab) return;
  const bool isArrow = tab == kLeftArrow || tab == kRightArrow;
  // With two families tab 4 is refused, as 4 - 2 is not below 2. The arrows need at least three.
  const bool accepted = isArrow ? count >= kFoodTabs : tab - kFirstFoodTab < count;
  PanelClickSound(accepted);
  if (!accepted) return;

  const int steps = !isArrow ? tab - curFoodTab : tab == kRightArrow ? 1 : -1;
  // The index wraps, while the lit tab stops at the end of the row. With 5 families, the right
  // arrow on tab 4 takes index 4 to 0 and the families slide along; on tab 2 it just lights tab 3
  // and they stay put.
  curTabIndex = BoundTabIndex(curTabIndex + steps);
  curFoodTab = std::clamp(curFoodTab + steps, kFirstFoodTab, kLastFoodTab);
  SetLayoutItems(ItemType::Food, true, true);
}

}  // namespace brinewick
