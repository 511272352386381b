#include <algorithm>
#include <span>

#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr float kAreaTabStep = 3.95f;

/// Where a row of area tabs stands in its group: the tab's height, and the heights of its icon and of its bar, which
/// lies along the tab's top edge.
struct AreaTabsLayout {
  Vec2 group;
  Vec2 size;
  float y, iconY, barY;
};
constexpr AreaTabsLayout kHouseTabs{{0, 0.17f}, {2.92f, 2.07f}, 4.97f, 4.97f, 6.18f};
constexpr AreaTabsLayout kRecipeTabs{{-2 * kAreaTabStep, 1.65f}, {2.92f, 2.45f}, 5.16f, 5.08f, 6.615f};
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

/// Where a wide tab and its caption sit, how large it is and what it is drawn with, in a row of two or of three.
struct WideTabLayout {
  float x, captionX;
  Vec2 size;
  const Sprite* sprite;
};

WideTabLayout LayoutOf(int index, int count) {
  if (count == 2) return {index == 0 ? -5.1f : 4.7f, index == 0 ? -5.1f : 5.1f, {10.2f, 2.9f}, Art().PanelTab2SideBg};
  if (index == 1) return {0, 0, {7.5f, 2.85f}, Art().PanelTab3CenterBg};
  const float x = index == 0 ? -6.56f : 6.56f;
  return {x, x, {6.46f, 2.85f}, Art().PanelTab3SideBg};
}

void ShowWideTab(const WideTab& tab, int index, int count, std::string_view caption, bool selected) {
  constexpr float kTabY = 0.05f;
  const WideTabLayout layout = LayoutOf(index, count);
  const bool isLast = index == count - 1;
  tab.bg->sprite = layout.sprite;
  tab.bg->color = selected ? Art().TopTabBgOn : Art().LightGrayTxt;
  tab.bg->size = layout.size;
  // A selected tab lies over its neighbours.
  tab.bg->sorting.order = selected ? 2 : 1;
  tab.txt->sorting.order = tab.bg->sorting.order + 1;
  tab.bg->GetNode().GetCollider()->size = tab.bg->size;
  // The last tab is the mirror image of the first, and its caption is turned back.
  const Vec3 facing{isLast ? -1.f : 1.f, 1, 1};
  tab.bg->GetNode().SetPosition({layout.x, kTabY}).SetScale(facing).SetActive(true);
  tab.txt->GetNode().SetX((layout.captionX - layout.x) * facing.x);
  tab.txt->SetText(caption).Tinted(selected ? Art().DarkBlueTxt : kWhite).GetNode().SetScale(facing);
  // White on light grey needs a firm edge to be read.
  tab.txt->edge = selected ? TextEdge{} : TextEdge::Outline(palette::kMoss);
}

/// `unselected` is the face of a tab that is not chosen.
void ShowAreaTab(const IconTab& tab, const AreaTabsLayout& layout, const Sprite* icon, bool selected, bool withBar,
                 const Sprite* unselected) {
  Show(*tab.bg, true);
  Show(*tab.bar.track, withBar);
  // The icon and the bar are the tab's children, so they are placed from its own height.
  tab.bg->size = layout.size;
  tab.bg->GetNode().SetY(layout.y);
  tab.icon->GetNode().SetY(layout.iconY - layout.y);
  tab.bar.track->GetNode().SetY(layout.barY - layout.y);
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
  // Between two tabs that are not chosen a line parts them.
  Show(*TopTabLeftSeparator, curMode == PanelMode::MarketBoatSkins);
  Show(*TopTabRightSeparator, curMode == PanelMode::MarketPromos);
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
  // Only the market answers a press on the tab that is shown, with the dull click.
  const bool market = sections.front().mode == PanelMode::MarketPromos;
  if (section.mode == curMode) {
    if (market) PanelClickSound(false);
    return;
  }
  section.open(*this);
  PanelClickSound(true);
  if (!market) return;
  editCosmeticHandler->ClearAllSlots();
  UpdateTwoCurrenciesBottomBtnTxt(0, 0);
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
  TopAreaTabsGroup->SetPosition(kHouseTabs.group);
  Place(*TopAreaTabsLine, {3.91f, 3.98f});
  TopAreaTabsLine->size.x = 11.9f;
  for (std::size_t k = 0; k < kHouseModes.size(); ++k) {
    const bool selected = kHouseModes[k] == curMode;
    ShowAreaTab(topAreaTabs[k], kHouseTabs, selected ? on[k] : off[k], selected, false, Art().MenuTabOff);
    if (selected) ChangeSelectedTopAreaTab(static_cast<int>(k) + 1);
  }
  UpdateFeedGorbTabIcon();
}

void GorbPanelHandler::ChangeSelectedTopAreaTab(int tab) {
  const bool recipe = curMode == PanelMode::ManageTrapper;
  const Sprite* off = recipe ? Art().MenuTabGray : Art().MenuTabOff;
  const std::array on{Art().GorbHouseViewTab, Art().GorbHouseDressTab, Art().GorbHouseFeedTab};
  const std::array offIcons{Art().GorbHouseViewTabOff, Art().GorbHouseDressTabOff, Art().GorbHouseFeedTabOff};
  for (int number = 1; const IconTab& areaTab : topAreaTabs) {
    const bool selected = number == tab;
    if (tab >= 1 && tab <= std::ssize(topAreaTabs)) areaTab.bg->sprite = selected ? Art().MenuTabGray : off;
    // The chosen tab lies over the others, with what it holds.
    const int order = selected ? 3 : 1;
    areaTab.bg->sorting.order = order;
    areaTab.bar.track->sorting.order = order + 1;
    areaTab.icon->sorting.order = areaTab.bar.fill->sorting.order = order + 2;
    const auto k = static_cast<std::size_t>(number - 1);
    if (InHouse() && k < on.size()) areaTab.icon->sprite = selected ? on[k] : offIcons[k];
    if (recipe && k < foodTabsCarousel.size()) {
      areaTab.icon->sprite =
          selected ? Art().GetFoodTabOnIcon(foodTabsCarousel[k]) : Art().GetFoodTabOffIcon(foodTabsCarousel[k]);
    }
    ++number;
  }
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
  TopAreaTabsGroup->SetPosition(kRecipeTabs.group);
  Place(*TopAreaTabsLine, {7.96f, 3.98f});
  TopAreaTabsLine->size.x = 18.8f;
  for (int k = 0; const FoodType type : foodTabsCarousel) {
    const bool selected = k == curTabIndex;
    const IconTab& tab = topAreaTabs.at(k++);
    // The manager's tabs are all grey, and the chosen one is told by its icon.
    ShowAreaTab(tab, kRecipeTabs, selected ? Art().GetFoodTabOnIcon(type) : Art().GetFoodTabOffIcon(type), selected,
                true, Art().MenuTabGray);
    tab.bar.fill->color = Art().GetFoodBarColor(type);
  }
  ChangeSelectedTopAreaTab(curTabIndex + 1);
  // The first tab's bar is the recipe manager's to fill, once it has chosen its tab.
  for (std::size_t k = 1; k < std::min(foodTabsCarousel.size(), topAreaTabs.size()); ++k) {
    const FoodType type = foodTabsCarousel[k];
    UpdateCurAreaTabBar(
        type, details::Fraction(GetCurRecipeEnergyForType(type), trapperMainHandler->curGorbRef->recipe.at(type)));
  }
}

void GorbPanelHandler::UpdateCurAreaTabBar(FoodType curTab, float normalizedVal) {
  constexpr float kEmptyWidth = 0.5f, kFullWidth = 2.4f, kHeight = 0.55f;
  for (std::size_t k = 0; k < std::min(foodTabsCarousel.size(), topAreaTabs.size()); ++k) {
    if (foodTabsCarousel[k] != curTab) continue;
    SpriteRenderer& fill = *topAreaTabs[k].bar.fill;
    Show(fill, true);
    fill.size = {Lerp(kEmptyWidth, kFullWidth, std::clamp(normalizedVal, 0.f, 1.f)), kHeight};
  }
}

void GorbPanelHandler::OnTopAreaTabPressed(int tab) {
  if (InHouse()) return OnHouseTabPressed(tab);
  if (curMode != PanelMode::ManageTrapper || tab > std::ssize(foodTabsCarousel)) return;
  if (tab == curFoodTab) return ChangeSelectedTopAreaTab(tab);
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
