/*
 * Shows one place of the world map and answers taps on it. SetNode decides what is shown and
 * whether it is locked, and NodeSelected either announces an open world or tries to buy a locked
 * one. The banner is laid out again after each change of its text, because its width follows the
 * label.
 */
#include "village/map/map_node_handler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "engine/render/line_renderer.h"
#include "text/localization_manager.h"
#include "views/widgets.h"

namespace brinewick {
namespace {

constexpr float kBaseBgLen = 2;
constexpr float kBaseBgPosX = -0.5f;
constexpr float kBannerHeight = 1.1f;

std::string RaidMinutes(const MapNodeObject& map) {
  return fmt::format("{} {}", std::lrint(map.raidTime / 60), UiText("Generic", "TimeUnitMinutes"));
}

}  // namespace

void MapNodeHandler::SetNode(const MapNodeObject* map, Vec2 linePos, bool dashedLine) {
  SetLineEndPos(linePos, dashedLine);
  // A null mapRef also tells the map panel that an event place is free.
  mapRef = map;
  GetNode().SetActive(map != nullptr);
  if (!map) return;

  const auto& unlocked = GameManager::Instance().gameData.unlockedMaps;
  // A special raid is never locked, whatever the list of unlocked worlds says.
  locked = !map->isSpecial && std::find(unlocked.begin(), unlocked.end(), map->SKUcode) == unlocked.end();
  NodeBg->sprite = map->isSpecial ? Art().MapNodeRhombusBanner : Art().MapNodeCircleBanner;
  ShowLockState();
}

void MapNodeHandler::SetLineEndPos(Vec2 pos, bool dashed) {
  myLine->from = {};
  // The route starts at the node itself, so the target becomes an offset: from a node at (-5.27,
  // -2.27) to (-5.05, -7.8) it is (0.22, -5.53). The node must therefore have its position first.
  myLine->to = pos - GetNode().Position().XY();
  myLine->width = dashed ? 0.12f : 0.175f;
  myLine->material = dashed ? Art().MapDashedLineMat : Art().MapSolidLineMat;
}

void MapNodeHandler::NodeSelected() {
  const SKU world = mapRef->SKUcode;
  // An open world skips the purchase.
  const bool accepted = !locked || GameManager::Instance().TryUnlockMap(world);
  sounds::ButtonClick(accepted).Play();
  // locked still has its value from before the tap, so the tap that unlocks a world does not
  // select it as well.
  if (!locked) {
    OnSelected.Invoke(world);
  } else if (accepted) {
    locked = false;
    ShowLockState();
    OnUnlocked.Invoke(world);
  }
}

void MapNodeHandler::ShowLockState() {
  secsToRaidTxt->SetText(locked ? fmt::format("${}", mapRef->unlockPrice) : RaidMinutes(*mapRef));
  Show(*LockIcon, locked);
  Show(*CoinIcon, locked);
  RecalcLayoutPositions();
}

// The banner grows to the left while its right edge stays at 0.5. A label 3 wide gives a banner 5
// wide with its centre at -2, and puts the coin on the left edge at -4.5.
void MapNodeHandler::RecalcLayoutPositions() {
  const float labelWidth = secsToRaidTxt->Width();
  const float bannerWidth = labelWidth + kBaseBgLen;
  NodeBg->Sliced({bannerWidth, kBannerHeight});
  Place(*NodeBg, {kBaseBgPosX - labelWidth / 2, 0});
  Place(*secsToRaidTxt, {-0.85f - labelWidth / 2, 0});
  Place(*CoinIcon, {0.5f - bannerWidth, 0.08f});
}

}  // namespace brinewick
