#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "village/map/map_host.h"
#include "village/map/map_node_handler.h"

namespace brinewick {

/// The sea chart on which the player picks the world of a raid, unlocks worlds and finds the special raid of the day.
/// It opens and closes with its node.
class MapPanelHandler : public Component {
 public:
  static constexpr int kWorldCount = 4;

  explicit MapPanelHandler(MapHost& host) : _host(host) {}

  /// The node that shows that map, or null.
  MapNodeHandler* GetMapNode(SKU nodeCode) const;
  void AnimOutFOWForWorld(SKU world);
  void BackBtnPressed();

  Node* villageNode = nullptr;
  /// The fog over each world.
  std::array<Node*, kWorldCount> FOWTransform{};

 private:
  /// A place for a special raid, joined to the world that it hangs from.
  struct EventNode {
    SKU parentMap;
    MapNodeHandler* nodeObj;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  MapNodeHandler& AddNode(std::string name, Vec2 at);
  /// The places where special raids may show, each hidden until one does.
  void SetEventNodePositions();
  void AddWorldNodes();
  /// Puts the node of a world where the map draws that world; a world that it does not draw, in the middle.
  void SetNodePosition(const MapNodeHandler& node, SKU map) const;
  void ShowSpecialRaid();
  void SetNodeForEvent(LootType mapEvent);
  Vec2 SkuToNodePos(SKU sku) const;
  Node* FogOver(SKU world) const;

  MapHost& _host;
  std::vector<MapNodeHandler*> _nodes;
  std::vector<EventNode> _eventNodes;
};

/// The map, hidden.
MapPanelHandler& MakeMapPanel(Node& parent, MapHost& host);

}  // namespace brinewick
