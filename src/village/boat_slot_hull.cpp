#include "core/game_manager.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"
#include "village/boat_slot_handler.h"

namespace brinewick {
namespace {

/// The length of a mid-section, and so the distance between two seats.
constexpr float kBoatMidLen = 3.47f;
constexpr int kCrewOrder = 25;

}  // namespace

void BoatSlotHandler::UpdateBoatSprite() {
  const bool owned = curBoat != nullptr;
  for (Node* node : {boatSpriteInstance->BoatGroup, PierGroup, FoamShowsOnPier, SorcererHead}) node->SetActive(owned);
  EmptyPierGroup->SetActive(!owned);
  SorcererBtn->sprite = owned ? Art().YellowBtnBlueShadow : Art().YellowBtnWithLinesBlueShadow;
  SorcererBtn->size = owned ? Vec2{3.75f, 2.7f} : Vec2{4.75f, 2.75f};
  Place(*SorcererBtn, owned ? Vec2{3.948f, 3.54f} : Vec2{0.88f, -2.08f});
  if (!owned) return;

  boatSpriteInstance->SetBoatSprite(curBoat);
  SetBoatSpriteLayout(curBoat->seats);
  UpdateGorbsOnBoat();
  SetOrnaments();
}

void BoatSlotHandler::SetBoatSpriteLayout(int numSlots) {
  const BoatSpriteHandler& view = *boatSpriteInstance;
  if (_boatMidSections.empty()) _boatMidSections.push_back({view.BoatMid, view.BoatOrnament});
  const int extra = numSlots - kSeatsOfPlainHull;
  if (extra < static_cast<int>(_boatMidSections.size())) return;

  const Node& mid = view.BoatMid->GetNode();
  Node& raidButton = RaidBtn->GetNode();
  while (static_cast<int>(_boatMidSections.size()) <= extra) {
    Node& section = mid.Clone(*mid.Parent());
    section.SetX(mid.Position().x + kBoatMidLen * static_cast<float>(_boatMidSections.size()));
    _boatMidSections.push_back({section.Get<SpriteRenderer>(), section.Child(0).Get<SpriteRenderer>()});
    // The raid button stands off the bow, which each section moves on.
    raidButton.SetX(raidButton.Position().x + kBoatMidLen * BoatSpriteInstanceParent->Scale().x);
  }
  const float added = kBoatMidLen * static_cast<float>(extra);
  view.BoatFront->GetNode().SetX(mid.Position().x + added + 1.732f);
  view.SailGroup->SetX(added / 2);
  BoatWaveSkirt->SetPosition({2.7f, 0.12f}).SetScale({1.36f, 1, 1}).SetActive(true);
}

void BoatSlotHandler::UpdateGorbsOnBoat() {
  const std::vector<Guid>& crew = curBoat->gorbsAboard;
  while (_boatGorbSprites.size() < crew.size()) {
    const Vec2 seat{kBoatMidLen * static_cast<float>(_boatGorbSprites.size()) - 0.95f, 2.9f};
    _boatGorbSprites.push_back(&AddGorbView(*boatSpriteInstance->BoatGroup, seat, 0.52f, kCrewOrder));
  }
  for (std::size_t seat = 0; seat < _boatGorbSprites.size(); ++seat) {
    if (seat < crew.size()) {
      _boatGorbSprites[seat]->SetAsGorb(GameManager::Instance().gameData.gorbInventory.at(crew[seat]), false);
    } else {
      _boatGorbSprites[seat]->ClearGorb();
    }
  }
}

void BoatSlotHandler::SetOrnaments() {
  const SKU hull = curBoat->boatCosmetic == SKU::None ? SKU::Cosmetic_Boat_0 : curBoat->boatCosmetic;
  const OrnamentMode mode = GameManager::FindCosmeticAs<BoatCosmeticObject>(hull)->ornamentMode;
  for (const MidSection& section : _boatMidSections) {
    section.mid->sprite = Art().GetBoatMid(hull);
    section.ornament->sprite = Art().GetBoatOrnament(hull);
    section.ornament->SetEnabled(mode == OrnamentMode::Single ? &section == &_boatMidSections.back()
                                                              : mode != OrnamentMode::None);
  }
}

}  // namespace brinewick
