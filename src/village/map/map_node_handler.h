#pragma once

#include "core/sku.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace brinewick {

class LineRenderer;
class SpriteRenderer;
class Text;
struct MapNodeObject;

/// One place on the world map: its marker, the route that leads there, and a banner with the raid's length or the
/// price of unlocking it.
class MapNodeHandler : public Component {
 public:
  /// Shows `map` with a route to `linePos`, a point of the panel; hides the node when there is no map.
  void SetNode(const MapNodeObject* map, Vec2 linePos, bool dashedLine);
  void SetLineEndPos(Vec2 pos, bool dashed);
  /// Selects an open world, or tries to unlock a locked one.
  void NodeSelected();

  const MapNodeObject* mapRef = nullptr;
  bool locked = false;
  Event<SKU> OnSelected;
  Event<SKU> OnUnlocked;

  Text* secsToRaidTxt = nullptr;
  SpriteRenderer* selectBtn = nullptr;
  SpriteRenderer* NodeBg = nullptr;
  SpriteRenderer* LockIcon = nullptr;
  SpriteRenderer* CoinIcon = nullptr;
  LineRenderer* myLine = nullptr;

 private:
  void ShowLockState();
  void RecalcLayoutPositions();
};

MapNodeHandler& MakeMapNode(Node& panel, std::string name, Vec2 at);

}  // namespace brinewick
