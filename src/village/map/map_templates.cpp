/*
 * Builds the node tree of the world map: the chart with its surroundings, sights and fog, then the
 * title and the back button. It also makes the single places that the map panel asks for. Fixed
 * tables give the scenery, and the handlers receive pointers to the parts that they later move,
 * recolour or hide. A place leaves here without text or layout, which its handler supplies once it
 * has a map.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/screen.h"
#include "views/buttons.h"
#include "views/panel_title_handler.h"
#include "village/map/map_panel_handler.h"
#include "village/scenery/props.h"

namespace brinewick {
namespace {

using enum PropMotion;

// Values without a number count on from the one before, so routes, banners, labels and markers
// take 12 to 15. They lie above the fog at 8, which keeps the price of a world readable while the
// world itself is covered.
enum Order { kChart, kDecorations, kFog = 8, kRoutes = 12, kBanners, kLabels, kMarkers, kBadges = 17, kFrame = 20 };

constexpr Prop kSights[] = {
    {"map_skull_island", {7.2f, -6.6f}},
    {"little_longship", {8.3f, -17.4f}, Bob, 0.36f},
    {"leaping_fish", {1, -1.5f}, Leap, 0.7f},
    {"gull", {0, 12.6f}, Fly, 0.7f},
};

/// Two banks of cloud over each world, between which a little of it shows.
constexpr Prop kFogBanks[MapPanelHandler::kWorldCount][2] = {
    {{"map_fog", {-8, -6.6f}, Drift, 0.75f}, {"map_fog", {-6, -8.8f}, Drift, 0.7f}},
    {{"map_fog", {-8.4f, 0.5f}, Drift, 0.8f}, {"map_fog", {-5.6f, -1.3f}, Drift, 0.75f}},
    {{"map_fog", {-2.9f, 5.7f}, Drift, 0.75f}, {"map_fog", {-0.4f, 4.4f}, Drift, 0.75f}},
    {{"map_fog", {8, 9.4f}, Drift, 0.8f}, {"map_fog", {5.6f, 8}, Drift, 0.8f}},
};

/// Above and below the chart, what a taller window shows of the table that it lies on, and beside it what a wider one
/// does.
constexpr Vec2 kTableSize{Screen::kHeightInUnits * Screen::kWidestView + 2, 12};
constexpr float kChartWidth = Screen::kHeightInUnits * Screen::kWidest;
// Two strips this wide and the chart between them add up to the width of kTableSize.
constexpr Vec2 kTableAside{(kTableSize.x - kChartWidth) / 2, Screen::kHeightInUnits + 0.1f};

MapPanelHandler& BuildPanel(Node& node, MapHost& host) {
  // Hidden before the handler is added, because the handler's start-up code reads the village and
  // fog nodes that are filled in further down.
  node.SetActive(false);
  node.Add<SortingGroup>(Sorting{SortingLayer::Panel, 0});
  auto& panel = node.Add<MapPanelHandler>(host);
  AddShield(node, "BackPanel", kChart);
  AddProp(node, {"map_sea"}, kChart);
  for (const float side : {1.F, -1.F}) {
    // Half the sum of both heights puts the inner edge of the strip right at the edge of the
    // screen height. The side strips use the same sum with the chart's width.
    AddSprite(node, "menu_bar", Vec2{0, side * (Screen::kHeightInUnits + kTableSize.y) / 2}, {.order = kChart})
        .Sliced(kTableSize);
    AddSprite(node, "menu_bar", Vec2{side * (kChartWidth + kTableAside.x) / 2, 0}, {.order = kChart})
        .Sliced(kTableAside);
  }
  AddProps(node, kSights, kDecorations);
  // The routes that lead to the village end at this icon.
  panel.villageNode = &AddProp(node, {"map_village", {0.9f, -12.2f}}, kMarkers).GetNode();
  for (std::size_t world = 0; world < panel.FOWTransform.size(); ++world) {
    // The index is the world's distance from World_0, as in kWorlds. Both banks hang from one
    // node, so they blow away and vanish together.
    panel.FOWTransform[world] = &node.AddChild("Fog");
    AddProps(*panel.FOWTransform[world], kFogBanks[world], kFog);
  }

  PanelTitleHandler& title = MakePanelTitle(node);
  title.SetPanel(PanelMode::Map);
  title.SetSortOrder(kFrame);
  // Shares the order of the title, above the places and their badges.
  AddRoundButton(node, "BackBtn", Glyph::Back, {0, -17.6f}, kFrame, [&panel] { panel.BackBtnPressed(); });
  return panel;
}

}  // namespace

MapPanelHandler& MakeMapPanel(Node& parent, MapHost& host) {
  return parent.Instantiate("MapPanel", [&host](Node& node) -> MapPanelHandler& { return BuildPanel(node, host); });
}

MapNodeHandler& MakeMapNode(Node& panel, std::string name, Vec2 at) {
  Node& node = panel.AddChild(std::move(name), at);
  auto& handler = node.Add<MapNodeHandler>();
  // A child of the place, so the line's points are counted from the place and not from the chart.
  handler.myLine = &node.AddChild("Route").Add<LineRenderer>();
  handler.myLine->sorting.order = kRoutes;
  // The banner and the marker share this action, so a tap on either does the same.
  const ButtonAction select = [&handler] { handler.NodeSelected(); };
  // The circle is a starting value; SetNode swaps the sprite for a special raid.
  handler.NodeBg = AddIconButton(node, "Banner", Art().MapNodeCircleBanner, {}, kBanners, select).face;
  // Without wrapping, the label's width follows its text, and the banner is sized by that width.
  handler.secsToRaidTxt = &AddLabel(node, "Label", "", {}, {4, 1.1f}, kLabels, {.color = kWhite, .wrap = false});
  handler.selectBtn = AddIconButton(node, "SelectBtn", GetSprite("map_marker"), {}, kMarkers, select).face;
  handler.LockIcon = &AddSprite(node, "Lock", Art().MapNodeLock, {0, 0.05f}, kBadges).Scaled(0.8f);
  // Starts in the middle and moves to the banner's left end when the layout is worked out.
  handler.CoinIcon = &AddSprite(node, "Coin", Art().GoldIcon, {}, kBadges);
  return handler;
}

}  // namespace brinewick
