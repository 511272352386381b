/*
 * Dresses a set of sprite renderers as one Gorb, from a race, a variant and two flags. The
 * SetAsGorb overloads record whose cosmetics count and end in Draw, which places the eyebrows and
 * calls UpdateCosmetics. That one redraws the bare body, then lays the hat, top, legwear and extra
 * over it, taking each code from Worn. The renderers must all be assigned before the first
 * drawing, since none is checked for null.
 */
#include "graphics/gorb_sprite_handler.h"

#include "core/catalogue.h"
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

using enum GorbPart;

constexpr Vec2 RightEyebrowHigh{0.762f, 1.528f}, LeftEyebrowHigh{0.17f, 1.54f};
constexpr Vec2 RightEyebrowLow{1.01f, 1.486f}, LeftEyebrowLow{-0.05f, 1.45f};
constexpr SKU kPegLeg = SKU::Cosmetic_Misc_2;
constexpr float kHeldTilt = -45;

bool HasLowEyebrows(GorbRace race, GorbVariant variant) {
  const auto* variants = Catalogue::gorbRaceVarants.Find(race);
  const GorbObjectVariant* coat = variants ? variants->Find(variant) : nullptr;
  return coat && coat->lowEyebrows;
}

}  // namespace

void GorbSpriteHandler::SetAsGorb(const GorbPtr& gorb, bool generic) {
  _isGeneric = generic;
  // A generic drawing leaves `curGorb` alone, so it still holds the last owned Gorb. This and the
  // flag must be set before Draw, which reaches Worn.
  if (!generic) curGorb = gorb;
  Draw(RaceOf(gorb->SKUcode), gorb->gorbVariant);
}

void GorbSpriteHandler::SetAsGorb(const GorbObject& gorb) {
  _isGeneric = true;
  Draw(gorb.gorbRace, GorbVariant::A);
}

void GorbSpriteHandler::SetAsGorb(const GorbObjectVariant& gorb) {
  _isGeneric = true;
  Draw(gorb.gorbRace, gorb.gorbVariant);
}

void GorbSpriteHandler::Draw(GorbRace race, GorbVariant variant) {
  _race = race;
  _variant = variant == GorbVariant::None ? GorbVariant::A : variant;
  const bool low = HasLowEyebrows(_race, _variant);
  Part(RightEyebrow).GetNode().SetPosition(low ? RightEyebrowLow : RightEyebrowHigh);
  Part(LeftEyebrow).GetNode().SetPosition(low ? LeftEyebrowLow : LeftEyebrowHigh);
  UpdateCosmetics();
}

void GorbSpriteHandler::UpdateCosmetics() {
  // An empty view stays empty, and Worn is not asked about a Gorb that may never have been set.
  if (_race == GorbRace::None) return;
  // The body comes first, because an extra may take the place of the tail or a leg.
  DrawBody();
  WearHat(Worn(CosmeticType::Gorb_Head));
  if (!_headOnly) {
    WearTop(Worn(CosmeticType::Gorb_Body));
    WearLegwear(Worn(CosmeticType::Gorb_Legs));
  }
  WearMisc(Worn(CosmeticType::Gorb_Misc));
}

void GorbSpriteHandler::DrawBody() {
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const auto part = static_cast<GorbPart>(index);
    // Relies on the order of GorbPart: the torso, legs, tail and arms come before `Head`, so
    // LeftArm (5) is hidden in a head-only view and Mouth (7) is not.
    parts[index]->sprite = _headOnly && part < Head ? nullptr : Art().GetGorbPart(part, _race, _variant);
  }
}

SKU GorbSpriteHandler::Worn(CosmeticType type) const {
  if (_isGeneric) return CosmeticSelector::Selected(type);
  // The order must match the first values of CosmeticType, which index it. For a type past these
  // four, `at` throws.
  const std::array worn{curGorb->headCosmetic, curGorb->bodyCosmetic, curGorb->legsCosmetic, curGorb->miscCosmetic};
  return worn.at(static_cast<std::size_t>(type));
}

void GorbSpriteHandler::WearHat(SKU hat) {
  using enum CosmeticEarMode;
  CosmeticHead->sprite = Art().GetHeadCosmetic(hat);
  const auto* entry = Catalogue::FindCosmeticAs<HeadCosmeticObject>(hat);
  const CosmeticEarMode ears = entry ? entry->cosmeticEarMode : All;
  Part(RightEar).SetEnabled(ears == All || ears == RightOnly);
  Part(LeftEar).SetEnabled(ears == All || ears == LeftOnly);
}

void GorbSpriteHandler::WearTop(SKU top) {
  CosmeticTorso->sprite = Art().GetCosmeticTorso(top);
  CosmeticRightArm->sprite = Art().GetCosmeticRightArm(top);
  CosmeticLeftArm->sprite = Art().GetCosmeticLeftArm(top);
}

void GorbSpriteHandler::WearLegwear(SKU legwear) {
  CosmeticTorsoLegs->sprite = Art().GetCosmeticTorsoLegs(legwear);
  CosmeticRightLeg->sprite = Art().GetCosmeticRightLeg(legwear);
  CosmeticLeftLeg->sprite = Art().GetCosmeticLeftLeg(legwear);
}

void GorbSpriteHandler::WearMisc(SKU misc) {
  // Cleared first, because the early returns below would otherwise leave the previous extra
  // showing.
  MiscCosmetic->sprite = nullptr;
  const auto* entry = Catalogue::FindCosmeticAs<MiscCosmeticObject>(misc);
  if (!entry) return;
  const Sprite* sprite = Art().GetCosmeticMisc(misc);
  if (misc < kPegLeg) {
    Part(Tail).sprite = sprite;
    return;
  }
  if (misc == kPegLeg) Part(LeftLeg).sprite = nullptr;
  const bool held = misc > kPegLeg && misc < SKU::Cosmetic_Misc_8;
  MiscCosmetic->sprite = sprite;
  MiscCosmetic->sorting.order = entry->sortOrder;
  // The rotation is written every time, so the tilt of a held extra does not pass to the next one.
  MiscCosmetic->GetNode().SetPosition({entry->localPos.x, entry->localPos.y}).SetRotation(held ? kHeldTilt : 0);
}

void GorbSpriteHandler::SetAsGorbCosmeticOnSlot(const CosmeticObject& cosmetic) {
  switch (cosmetic.cosmeticType) {
    case CosmeticType::Gorb_Head: return WearHat(cosmetic.SKUcode);
    case CosmeticType::Gorb_Body: return WearTop(cosmetic.SKUcode);
    case CosmeticType::Gorb_Legs: return WearLegwear(cosmetic.SKUcode);
    // An extra is ignored here: it can overwrite the tail or the left leg, and this path does not
    // redraw the body to bring them back.
    default: return;
  }
}

void GorbSpriteHandler::ClearGorb() {
  _race = GorbRace::None;
  for (SpriteRenderer* part : parts) part->sprite = nullptr;
  WearHat(SKU::None);
  WearTop(SKU::None);
  WearLegwear(SKU::None);
  WearMisc(SKU::None);
}

// Drawing changes sprites but no colours, so a tint lasts until the next call.
void GorbSpriteHandler::Tint(Color color) {
  for (SpriteRenderer* part : parts) part->color = color;
  for (SpriteRenderer* cosmetic : {CosmeticHead, CosmeticTorso, CosmeticRightArm, CosmeticLeftArm, CosmeticTorsoLegs,
                                   CosmeticRightLeg, CosmeticLeftLeg, MiscCosmetic}) {
    cosmetic->color = color;
  }
}

}  // namespace brinewick
