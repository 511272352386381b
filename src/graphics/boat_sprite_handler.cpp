#include "graphics/boat_sprite_handler.h"

#include "graphics/gorb_sprite_handler.h"
#include "graphics/graphics_reference.h"

namespace brinewick {

void BoatSpriteHandler::SetBoatSprite(const BoatPtr& boat) {
  _isGeneric = boat->UniqueID.IsEmpty();
  if (!_isGeneric) curBoat = boat;
  Draw(boat->boatCosmetic, boat->sailCosmetic);
}

void BoatSpriteHandler::SetGenericBoatSprite() {
  _isGeneric = true;
  Draw(SKU::None, SKU::None);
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
  BoatMid->sprite = art.GetBoatMid(hull);
  BoatFront->sprite = art.GetBoatFront(hull);
  BoatOrnament->sprite = art.GetBoatOrnament(hull);
  SailMast->sprite = art.GetBoatVMast(hull);
  SailSpreader->sprite = art.GetBoatHMast(hull);
  SailOrnament->sprite = art.GetBoatSailOrnament(sail);
  SailBase->color = art.GetSailBaseColor(sail);
  SailTopShadow->color = SailCornerShadow->color = art.GetSailShadowColor(sail);
}

void BoatSpriteHandler::OnBoatLeaveDocksAnimFinished() {
  if (!IsBoat(SystemState::Started)) return;
  GetNode().SetActive(false);
  if (NotifyDockSlotThatBoatFinishedRaidOutAnim) NotifyDockSlotThatBoatFinishedRaidOutAnim();
}

void BoatSpriteHandler::OnBoatReturnToDocksAnimFinished() const {
  if (IsBoat(SystemState::Completed) && NotifyDockSlotThatBoatFinishedRaidReturnAnim) {
    NotifyDockSlotThatBoatFinishedRaidReturnAnim();
  }
}

}  // namespace brinewick
