/*
 * Makes a berth look like the boat it holds, or like an empty pier with a larger button for buying
 * one. The hull is drawn first, then the parts that depend on its length are moved, then the crew
 * is seated.
 */
#include "core/game_manager.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"
#include "village/boat_slot_handler.h"

namespace brinewick {
namespace {

constexpr float kBoatMidLen = BoatSpriteHandler::kMidLen;
constexpr int kCrewOrder = 25;

}  // namespace

void BoatSlotHandler::UpdateBoatSprite() {
  const bool owned = curBoat != nullptr;
  for (Node* node : {boatSpriteInstance->BoatGroup, PierGroup, FoamShowsOnPier, SorcererHead}) node->SetActive(owned);
  EmptyPierGroup->SetActive(!owned);
  SorcererBtn->sprite = owned ? Art().YellowBtnBlueShadow : Art().YellowBtnWithLinesBlueShadow;
  SorcererBtn->size = owned ? Vec2{3.75f, 2.7f} : Vec2{4.75f, 2.75f};
  Place(*SorcererBtn, owned ? Vec2{3.948f, 3.54f} : Vec2{0.88f, -2.08f});
  // Everything below reads the boat, which an unsold berth doesn't have.
  if (!owned) return;

  boatSpriteInstance->SetBoatSprite(curBoat);
  SetBoatSpriteLayout();
  UpdateGorbsOnBoat();
}

void BoatSlotHandler::SetBoatSpriteLayout() {
  const int extra = boatSpriteInstance->ExtraSections();
  // The raid button stands off the bow, which each section moves on.
  RaidBtn->GetNode().SetX(_raidBtnHomeX +
                          kBoatMidLen * BoatSpriteInstanceParent->Scale().x * static_cast<float>(extra));
  // Only ever turns the skirt on; hiding it is left to the layouts.
  if (extra > 0) BoatWaveSkirt->SetPosition({2.7f, 0.12f}).SetScale({1.36f, 1, 1}).SetActive(true);
}

void BoatSlotHandler::UpdateGorbsOnBoat() {
  const std::vector<Guid>& crew = curBoat->gorbsAboard;
  while (_boatGorbSprites.size() < crew.size()) {
    // The first seat is at -0.95 and each further one a middle section along.
    const Vec2 seat{kBoatMidLen * static_cast<float>(_boatGorbSprites.size()) - 0.95f, 2.9f};
    _boatGorbSprites.push_back(&AddGorbView(*boatSpriteInstance->BoatGroup, seat, 0.52f, kCrewOrder));
  }
  // Views are kept when the crew shrinks: with three views and a crew of one, the last two are
  // cleared for reuse.
  for (std::size_t seat = 0; seat < _boatGorbSprites.size(); ++seat) {
    if (seat < crew.size()) {
      _boatGorbSprites[seat]->SetAsGorb(GameManager::Instance().gameData.gorbInventory.at(crew[seat]), false);
    } else {
      _boatGorbSprites[seat]->ClearGorb();
    }
  }
}

}  // namespace brinewick
