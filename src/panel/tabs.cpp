#include <algorithm>
#include <span>

#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr float kWideTabsWidth = 20, kWideTabGap = 0.12f, kAreaTabStep = 3.95f;
constexpr std::array kHouseModes{PanelMode::GorbStorage, PanelMode::EditGorbTab, PanelMode::FeedGorbTab};

/// A wide tab that leads to a mode of its own.
struct Section {
  PanelMode mode;
  std::string_view topic, key;
  void (*open)(GorbPanelHandler&);
};

/// The sections among which `mode` is one; empty when it has no such neighbours.
std::span<const Section> SectionsAround(PanelMode mode) {
  using Panel = GorbPanelHandler;
  static constexpr Section kQuests[] = {
      {PanelMode::QuestPanel, "Quests", "TabBounties", [](Panel& panel) { panel.SetAsQuestPanel(); }},
      {PanelMode::AchievementsPanel, "Quests", "TabAchievements", [](Panel& panel) { panel.SetAsAchievementPanel(); }}};
  static constexpr Section kCatalog[] = {
      {PanelMode::GorbCatalog, "Catalog", "TopTabGorbs", [](Panel& panel) { panel.SetAsGorbCatalog(false); }},
      {PanelMode::FoodCatalog, "Catalog", "FoodTitle", [](Panel& panel) { panel.SetAsFoodCatalog(); }}};
  static constexpr Section kMarket[] = {
      {PanelMode::MarketPromos, "Market", "TopTabOffers", [](Panel& panel) { panel.SetAsMarketPromos(); }},
      {PanelMode::MarketGorbSkins, "Market", "TopTabSkins", [](Panel& panel) { panel.SetAsMarketGorbSkins(); }},
      {PanelMode::MarketBoatSkins, "Market", "TopTabBoats", [](Panel& panel) { panel.SetAsMarketBoatSkins(); }}};
  for (const auto sections : std::initializer_list<std::span<const Section>>{kQuests, kCatalog, kMarket}) {
    if (std::any_of(sections.begin(), sections.end(), [mode](const Section& section) { return section.mode == mode; }))
      return sections;
  }
  return {};
}

void ShowWideTab(const WideTab& tab, int index, int count, std::string_view caption, bool selected) {
  const bool isLast = index == count - 1;
  const float width = (kWideTabsWidth + kWideTabGap) / static_cast<float>(count);
  tab.bg->sprite = index == 0 || isLast ? Art().PanelTab2SideBg : Art().PanelTab3CenterBg;
  tab.bg->color = selected ? Art().TopTabBgOn : Art().LightGrayTxt;
  tab.bg->size.x = width - kWideTabGap;
  tab.bg->GetNode().GetCollider()->size = tab.bg->size;
  // The last tab is the mirror image of the first, and its caption is turned back.
  const Vec3 facing{isLast ? -1.f : 1.f, 1, 1};
  tab.bg->GetNode().SetX(width * static_cast<float>(2 * index - (count - 1)) / 2).SetScale(facing).SetActive(true);
  tab.txt->SetText(caption).Tinted(selected ? Art().DarkBlueTxt : kWhite).GetNode().SetScale(facing);
  // White on light grey needs a firm edge to be read.
  tab.txt->edge = selected ? TextEdge{} : TextEdge::Outline(palette::kMoss);
}

/// `unselected` is the face of a tab that is not chosen.
void ShowAreaTab(const IconTab& tab, const Sprite* icon, bool selected, bool withBar, const Sprite* unselected) {
  Show(*tab.bg, true);
  Show(*tab.bar.track, withBar);
  // A tab with a bar holds it under its icon.
  tab.icon->GetNode().SetY(withBar ? 0.2f : -0.02f).SetScale(withBar ? 0.78f : 1);
  tab.bg->sprite = selected ? Art().MenuTabGray : unselected;
  tab.bg->color = tab.icon->color = kWhite;
  tab.bg->GetNode().GetCollider()->SetEnabled(true);
  tab.icon->sprite = icon;
}

}  // namespace

bool GorbPanelHandler::InHouse() {
  return std::find(kHouseModes.begin(), kHouseModes.end(), curMode) != kHouseModes.end();
}

void GorbPanelHandler::SetTopPanelTabs() {
  Log::Info("Setting top panel tabs in mode {}", NameOf(curMode));
  for (const WideTab& tab : topPanelTabs) Show(*tab.bg, false);
  if (InHouse()) {
    ShowWideTab(topPanelTabs[0], 0, 2, UiText("House", "TopTabInactive"), gorbHouseShowInactive);
    ShowWideTab(topPanelTabs[1], 1, 2, UiText("House", "TopTabActive"), !gorbHouseShowInactive);
  }
  const auto sections = SectionsAround(curMode);
  const int count = static_cast<int>(sections.size());
  for (int k = 0; k < count; ++k) {
    ShowWideTab(topPanelTabs[k], k, count, UiText(sections[k].topic, sections[k].key), sections[k].mode == curMode);
  }
}

void GorbPanelHandler::OnTopPanelTabPressed(int tab) {
  if (InHouse()) return OnHouseListTabPressed(tab == 1);
  const auto sections = SectionsAround(curMode);
  if (tab > std::ssize(sections)) return;
  const Section& section = sections[tab - 1];
  PanelClickSound(section.mode != curMode);
  if (section.mode != curMode) section.open(*this);
}

void GorbPanelHandler::OnHouseListTabPressed(bool showInactive) {
  if (showInactive == gorbHouseShowInactive) return;
  gorbHouseShowInactive = showInactive;
  SetAsGorbStorage(false);
  PanelClickSound(true);
}

void GorbPanelHandler::SetTopAreaTabs() {
  TopAreaTabsGroup->SetActive(InHouse() || curMode == PanelMode::ManageTrapper);
  for (const IconTab& tab : topAreaTabs) Show(*tab.bg, false);
  if (InHouse()) SetHouseTabs();
  if (curMode == PanelMode::ManageTrapper) SetRecipeTabs();
}

void GorbPanelHandler::SetHouseTabs() {
  const std::array on{Art().GorbHouseViewTab, Art().GorbHouseDressTab, Art().GorbHouseFeedTab};
  const std::array off{Art().GorbHouseViewTabOff, Art().GorbHouseDressTabOff, Art().GorbHouseFeedTabOff};
  TopAreaTabsGroup->SetPosition({0, 0.17f});
  Place(*TopAreaTabsLine, {kAreaTabStep, 3.98f});
  TopAreaTabsLine->size.x = 11.4f;
  for (std::size_t k = 0; k < kHouseModes.size(); ++k) {
    const bool selected = kHouseModes[k] == curMode;
    ShowAreaTab(topAreaTabs[k], selected ? on[k] : off[k], selected, false, Art().MenuTabOff);
  }
  UpdateFeedGorbTabIcon();
}

void GorbPanelHandler::UpdateFeedGorbTabIcon() {
  const GorbPtr& gorb = gorbStorageHandler->curGorb;
  const bool isFull = gorb && gorb->curEnergyPoints >= gorb->MaxEnergy();
  const bool canFeed = gorbHouseShowInactive && !isFull;
  const IconTab& tab = topAreaTabs[2];
  tab.bg->color = tab.icon->color = canFeed ? kWhite : Art().HalfTransparency;
  tab.bg->GetNode().GetCollider()->SetEnabled(canFeed);
}

void GorbPanelHandler::SetRecipeTabs() {
  TopAreaTabsGroup->SetPosition({-2 * kAreaTabStep, 1.3f});
  Place(*TopAreaTabsLine, {2 * kAreaTabStep, 3.98f});
  TopAreaTabsLine->size.x = 18.8f;
  for (int k = 0; const FoodType type : foodTabsCarousel) {
    const bool selected = k == curTabIndex;
    const IconTab& tab = topAreaTabs.at(k++);
    // The manager's tabs are all grey, and the chosen one is told by its icon.
    ShowAreaTab(tab, selected ? Art().GetFoodTabOnIcon(type) : Art().GetFoodTabOffIcon(type), selected, true,
                Art().MenuTabGray);
    tab.bar.fill->color = Art().GetFoodBarColor(type);
    tab.bar.SetFraction(
        details::Fraction(GetCurRecipeEnergyForType(type), trapperMainHandler->curGorbRef->recipe.at(type)));
  }
}

void GorbPanelHandler::UpdateCurAreaTabBar(FoodType curTab, float normalizedVal) {
  for (std::size_t k = 0; k < std::min(foodTabsCarousel.size(), topAreaTabs.size()); ++k) {
    if (foodTabsCarousel[k] == curTab) topAreaTabs[k].bar.SetFraction(normalizedVal);
  }
}

void GorbPanelHandler::OnTopAreaTabPressed(int tab) {
  if (InHouse()) return OnHouseTabPressed(tab);
  if (curMode != PanelMode::ManageTrapper || tab > std::ssize(foodTabsCarousel) || tab == curFoodTab) return;
  curFoodTab = tab;
  curTabIndex = tab - 1;
  trapperManageHandler->OnTabChanged(CurFoodType());
  SetLayoutItems(ItemType::Food, true, false);
}

void GorbPanelHandler::OnHouseTabPressed(int tab) {
  const PanelMode wanted = kHouseModes.at(tab - 1);
  const GorbPtr gorb = gorbStorageHandler->curGorb;
  const bool accepted = gorb && wanted != curMode;
  PanelClickSound(accepted);
  if (!accepted) return;
  if (wanted == PanelMode::GorbStorage) return SetAsGorbStorage(true);
  if (wanted == PanelMode::EditGorbTab) return SetAsEditGorbMode();
  if (Data().foodInventory.empty()) return OfferGemMeal(gorb, [this] { SetAsGorbStorage(false); });
  SetAsFeedGorbMode(gorb, false, false);
}

}  // namespace brinewick
