/*
 * Lays out the places of the world map and links them to the village screen. On creation it makes
 * hidden places for special raids and one node per ordinary map, then lifts the fog from unlocked
 * worlds. Each time the map is shown it works out afresh which special raid to offer and takes the
 * bar and the swipes away from the village. Taps travel from a node's events to the host, while an
 * unlocked world is dealt with here by blowing its fog away.
 */
#include "village/map/map_panel_handler.h"

#include <fmt/format.h>

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/tween/tween.h"
#include "foundation/gestures/swipe_manager.h"
#include "views/item_panel_base.h"

namespace brinewick {
namespace {

struct World {
  Vec2 position;
  /// Where its fog blows away to.
  float fogExitX;
};
constexpr World kWorlds[MapPanelHandler::kWorldCount] = {
    {{-5.05f, -7.8f}, -21}, {{-5.27f, -2.27f}, -18}, {{-1.58f, 3.29f}, 26}, {{4.05f, 6.52f}, 24}};

struct EventPlace {
  SKU parentMap;
  Vec2 position;
};
constexpr EventPlace kEventPlaces[] = {
    {SKU::World_Village, {1.775f, -8.7f}}, {SKU::World_0, {-1.425f, -6.27f}}, {SKU::World_2, {3.6f, 3.305f}},
    {SKU::World_2, {-4.25f, 7.53f}},       {SKU::World_2, {-2.1f, 9.97f}},
};

// Guards every index into kWorlds and the fog array. World_0 up to World_0 + 3 pass; the village,
// one code below World_0, does not.
bool IsCharted(SKU world) { return world >= SKU::World_0 && world - SKU::World_0 < MapPanelHandler::kWorldCount; }

const MapNodeObject* FindSpecialMap(LootType kind) {
  for (const auto& [code, map] : GameManager::mapReference) {
    // The tutorial's raid is known by its code, the others by their loot.
    if (kind == LootType::Tutorial ? code == SKU::World_Special_Tutorial : map.lootType == kind) return &map;
  }
  return nullptr;
}

}  // namespace

// villageNode and the fog nodes must be set before this runs, since the routes and the fog below
// read them.
void MapPanelHandler::OnCreate() {
  SetEventNodePositions();
  AddWorldNodes();
  for (const SKU world : GameManager::Instance().gameData.unlockedMaps) {
    // FogOver gives null for a code that the chart does not draw, and such an unlocked map is
    // passed over.
    if (Node* fog = FogOver(world)) fog->SetActive(false);
  }
}

void MapPanelHandler::OnEnable() {
  // The node's address tells one map from another, should a second village have come up.
  Log::Info("enabling map instance {}", fmt::ptr(&GetNode()));
  SwipeManager::blockedTouches = true;
  ShowSpecialRaid();
  _host.OnMapCoversVillage(true);
}

void MapPanelHandler::OnDisable() {
  // An open item panel rules the bar and the swipes itself.
  if (ItemPanelBase::curMode != PanelMode::None) return;
  _host.OnMapCoversVillage(false);
  SwipeManager::blockedTouches = false;
}

MapNodeHandler* MapPanelHandler::GetMapNode(SKU nodeCode) const {
  for (MapNodeHandler* node : _nodes) {
    // Places for special raids are searched too, but have no map while they are empty.
    if (node->mapRef && node->mapRef->SKUcode == nodeCode) return node;
  }
  Log::Error("Couldn´t find node for code {}", NameOf(nodeCode));
  return nullptr;
}

void MapPanelHandler::AnimOutFOWForWorld(SKU world) {
  Node* fog = FogOver(world);
  if (!fog) return;
  // A fog node exists only for a charted world, so the index is in range here.
  TweenMoveX(*fog, kWorlds[world - SKU::World_0].fogExitX, 0.8f).WithEase(Ease::InCubic).OnComplete([fog] {
    fog->SetActive(false);
  });
}

void MapPanelHandler::BackBtnPressed() {
  sounds::ButtonClick(true).Play();
  // Hiding the node closes the map; the host hears afterwards that the raid is off.
  GetNode().SetActive(false);
  _host.OnMapClosed();
}

MapNodeHandler& MapPanelHandler::AddNode(std::string name, Vec2 at) {
  MapNodeHandler& node = MakeMapNode(GetNode(), std::move(name), at);
  node.OnSelected.Add(*this, [this](SKU world) { _host.OnMapNodeSelected(world); });
  node.OnUnlocked.Add(*this, [this](SKU world) { AnimOutFOWForWorld(world); });
  _nodes.push_back(&node);
  return node;
}

void MapPanelHandler::SetEventNodePositions() {
  _eventNodes.clear();
  for (const EventPlace& place : kEventPlaces) {
    // The name takes the size before the new entry is added, so the places are called Event0,
    // Event1 and so on.
    _eventNodes.push_back({place.parentMap, &AddNode(fmt::format("Event{}", _eventNodes.size()), place.position)});
  }
}

void MapPanelHandler::AddWorldNodes() {
  for (const auto& [code, map] : GameManager::mapReference) {
    Log::Info("map sku: {}, map special: {}", NameOf(code), map.isSpecial ? "yes" : "no");
    // Special maps get no node of their own; they borrow an event place when they are on offer.
    if (map.isSpecial) continue;
    MapNodeHandler& node = AddNode(std::string(NameOf(code)), {});
    // Must come before SetNode, which measures the route from the node's position. Each route runs
    // to the code one lower: World_0 joins the village, World_2 joins World_1.
    SetNodePosition(node, code);
    // The village's code comes just before the first world's.
    node.SetNode(&map, SkuToNodePos(code + -1), false);
  }
}

void MapPanelHandler::SetNodePosition(const MapNodeHandler& node, SKU map) const {
  node.GetNode().SetPosition(IsCharted(map) ? kWorlds[map - SKU::World_0].position : Vec2{});
}

void MapPanelHandler::ShowSpecialRaid() {
  // Clears what the last opening showed. It also frees the places, as SetNodeForEvent skips those
  // that still have a map.
  for (const EventNode& event : _eventNodes) event.nodeObj->SetNode(nullptr, {}, false);
  GameManager& game = GameManager::Instance();
  // Sending the tutorial's raid records no day, so a village begun anew on the day of a special raid still gets it.
  const bool isTutorialRaid = !game.RolledSpecialMaps.empty() && game.RolledSpecialMaps.back() == LootType::Tutorial;
  // The tutorial's raid is shown without asking whether the last special raid is still valid.
  if (!isTutorialRaid && !game.isLastSpecialRaidValid()) return;
  // The next line reads the last entry, so the list may not be empty there.
  if (game.RolledSpecialMaps.empty()) game.GenerateNewSpecialMap();
  SetNodeForEvent(game.RolledSpecialMaps.back());
}

void MapPanelHandler::SetNodeForEvent(LootType mapEvent) {
  Log::Info("Setting node for special raid of type {}", NameOf(mapEvent));
  const SKU furthest = GameManager::Instance().GetMaxUnlockedMap();
  const MapNodeObject* map = FindSpecialMap(mapEvent);
  for (const EventNode& event : _eventNodes) {
    // Takes the first place in the order of kEventPlaces that is free and whose parent has been
    // reached. Parents are compared by code, so with World_1 as the furthest world the three
    // places at World_2 are passed over.
    if (!map || event.nodeObj->mapRef || event.parentMap > furthest) continue;
    event.nodeObj->SetNode(map, SkuToNodePos(event.parentMap), true);
    if (mapEvent == LootType::Tutorial) Log::Info("tutorial node set correctly");
    return;
  }
  // Reached when no map carries this kind of loot as well as when no place fits.
  Log::Warning("couldnt find node for event of type {} when max world unlocked is {}", NameOf(mapEvent),
               NameOf(furthest));
}

Vec2 MapPanelHandler::SkuToNodePos(SKU sku) const {
  // The village has no entry in kWorlds, so its place is read from the icon on the chart.
  if (sku == SKU::World_Village) return villageNode->Position().XY();
  return IsCharted(sku) ? kWorlds[sku - SKU::World_0].position : Vec2{};
}

Node* MapPanelHandler::FogOver(SKU world) const {
  return IsCharted(world) ? FOWTransform.at(static_cast<std::size_t>(world - SKU::World_0)) : nullptr;
}

}  // namespace brinewick
