/*
 * Lays out a boat by its seats and dresses it by its cosmetics. The seats come first, because they
 * fix how many mid-sections there are, and drawing walks only the sections shown. The animation
 * callbacks reach the dock slot only while the boat last owned is in the matching state.
 */
#include "graphics/boat_sprite_handler.h"

#include <algorithm>

#include "core/catalogue.h"
#include "graphics/gorb_sprite_handler.h"
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

/// The bow stands this far beyond the middle of the last mid-section.
constexpr float kFrontBeyondMid = 1.732f;

}  // namespace

void BoatSpriteHandler::SetBoatSprite(const BoatPtr& boat) {
  _isGeneric = boat->UniqueID.IsEmpty();
  // A preview leaves `curBoat` alone, so the animation callbacks go on judging by the last owned
  // boat.
  if (!_isGeneric) curBoat = boat;
  SetSeats(boat->seats);
  Draw(boat->boatCosmetic, boat->sailCosmetic);
}

void BoatSpriteHandler::SetGenericBoatSprite() {
  _isGeneric = true;
  SetSeats(kSeatsOfPlainHull);
  Draw(SKU::None, SKU::None);
}

void BoatSpriteHandler::SetSeats(int seats) {
  // Index 0 must be the view's own section: the copies are placed from it, section k standing k *
  // kMidLen further on.
  if (_midSections.empty()) _midSections.push_back({BoatMid, BoatOrnament});
  // Four seats give 2 extra sections; a single seat gives 0, not -1.
  _shownSections = std::max(seats - kSeatsOfPlainHull, 0);
  const Node& mid = BoatMid->GetNode();
  // The list also holds the plain hull's section, hence `<=`: 2 extras need 3 entries.
  while (static_cast<int>(_midSections.size()) <= _shownSections) {
    Node& section = mid.Clone(*mid.Parent());
    section.SetX(mid.Position().x + kMidLen * static_cast<float>(_midSections.size()));
    _midSections.push_back({section.Get<SpriteRenderer>(), section.Child(0).Get<SpriteRenderer>()});
  }
  for (std::size_t k = 1; k < _midSections.size(); ++k) {
    _midSections[k].mid->GetNode().SetActive(static_cast<int>(k) <= _shownSections);
  }
  const float added = kMidLen * static_cast<float>(_shownSections);
  // With 2 extras `added` is 6.94, so the bow stands 8.672 beyond the first mid-section and the
  // sail moves by 3.47 to stay centred.
  BoatFront->GetNode().SetX(mid.Position().x + added + kFrontBeyondMid);
  SailGroup->SetX(added / 2);
}

void BoatSpriteHandler::UpdateCosmetics() {
  if (_isGeneric) {
    Draw(CosmeticSelector::Selected(CosmeticType::Boat_Body), CosmeticSelector::Selected(CosmeticType::Boat_Sail));
  } else if (curBoat) {
    Draw(curBoat->boatCosmetic, curBoat->sailCosmetic);
  }
}

void BoatSpriteHandler::Draw(SKU hull, SKU sail) const {
  const GraphicsReference& art = Art();
  BoatTail->sprite = art.GetBoatTail(hull);
  BoatFront->sprite = art.GetBoatFront(hull);
  SetOrnaments(hull);
  SailMast->sprite = art.GetBoatVMast(hull);
  SailSpreader->sprite = art.GetBoatHMast(hull);
  SailOrnament->sprite = art.GetBoatSailOrnament(sail);
  SailBase->color = art.GetSailBaseColor(sail);
  SailTopShadow->color = SailCornerShadow->color = art.GetSailShadowColor(sail);
}

void BoatSpriteHandler::SetOrnaments(SKU hull) const {
  const GraphicsReference& art = Art();
  // Where the ornaments hang is the hull's own: none, only on the last section, or on all of them.
  const SKU shape = hull == SKU::None ? SKU::Cosmetic_Boat_0 : hull;
  const auto* entry = Catalogue::FindCosmeticAs<BoatCosmeticObject>(shape);
  // A hull without a catalogue entry hangs an ornament on every section shown.
  const OrnamentMode mode = entry ? entry->ornamentMode : OrnamentMode::All;
  for (int k = 0; k <= _shownSections; ++k) {
    const MidSection& section = _midSections[static_cast<std::size_t>(k)];
    section.mid->sprite = art.GetBoatMid(shape);
    section.ornament->sprite = art.GetBoatOrnament(shape);
    section.ornament->SetEnabled(mode == OrnamentMode::Single ? k == _shownSections : mode != OrnamentMode::None);
  }
}

void BoatSpriteHandler::OnBoatLeaveDocksAnimFinished() {
  if (!IsBoat(SystemState::Started)) return;
  // Hidden before the slot is told, so whatever the callback does to the node's active state
  // stands.
  GetNode().SetActive(false);
  if (NotifyDockSlotThatBoatFinishedRaidOutAnim) NotifyDockSlotThatBoatFinishedRaidOutAnim();
}

void BoatSpriteHandler::OnBoatReturnToDocksAnimFinished() const {
  if (IsBoat(SystemState::Completed) && NotifyDockSlotThatBoatFinishedRaidReturnAnim) {
    NotifyDockSlotThatBoatFinishedRaidReturnAnim();
  }
}

}  // namespace brinewick
