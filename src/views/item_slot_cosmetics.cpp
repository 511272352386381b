/*
 * Draws a cosmetic into a slot. `SetAsCosmeticObject` clears the slot, sets its frame, has
 * `DrawCosmetic` place the picture and adds a price bar while the panel is selling. Heads, bodies
 * and legs go through the slot's Gorb view; misc and boat pieces are sprites on `ItemSlot`.
 * `DrawCosmetic` sizes things by the current layout and clears nothing, so the slot must be
 * emptied and laid out before it runs.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/gorb_tools.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/item_panel_base.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// Sets `view` at `scale` so that the middle of `part` lies `offset` from the middle of the slot.
void CentreOn(Node& view, float scale, const SpriteRenderer& part, Vec2 offset = {}) {
  view.SetScale(scale);
  // The bounds are in the view's own space, before its scale, hence the multiplication below. A
  // centre at (0.2, 1) with scale 0.5 and no offset puts the view at (-0.1, -0.5).
  const Rect bounds = (view.ToWorld().Inverse() * part.GetNode().ToWorld()).Enclose(part.LocalBounds());
  view.SetPosition(offset - bounds.Centre() * scale);
}

bool PanelSellsCosmetics() {
  switch (ItemPanelBase::curMode) {
    case PanelMode::MarketGorbSkins:
    case PanelMode::MarketBoatSkins:
    case PanelMode::MarketPromos: return true;
    case PanelMode::EditGorbTab:
    case PanelMode::EditBoat:
      return ItemPanelBase::Current() && ItemPanelBase::Current()->showingMarketCosmeticsInStorage;
    default: return false;
  }
}

}  // namespace

void ItemSlotHandler::SetAsCosmeticObject(const CosmeticObject& cosmetic, bool isPromo) {
  ClearSlot();
  if (_iAmTopCosmeticSlot) {
    // `ClearSlot` has just shown the empty-slot label, which would lie behind the cosmetic.
    Show(*slotBgTxt, false);
    Show(*RedCross, !isPromo);
  } else {
    curType = ItemType::Cosmetic;
    ItemSlotBg->sprite = PlainBackground();
  }
  DrawCosmetic(cosmetic);
  if (!PanelSellsCosmetics()) return;
  // The two leading spaces depend on the full value, not on the promotion's price.
  ShowBar(Art().ItemSlotGreenBar, cosmetic.PaidWithGold ? Art().GoldIcon : Art().GemIcon,
          fmt::format("{}{}", cosmetic.Value >= 1000 ? "  " : "", GorbTools::PromoPrice(cosmetic.Value, isPromo)));
}

void ItemSlotHandler::DrawCosmetic(const CosmeticObject& cosmetic) {
  GorbSpriteHandler& view = *gorbSpriteHandler;
  Node& viewNode = view.GetNode();
  const float slotScale = _layout->itemScale;
  const auto show = [&](const Sprite* sprite, float scale) {
    ItemSlot->sprite = sprite;
    Scale(*ItemSlot, scale * slotScale);
  };
  switch (cosmetic.cosmeticType) {
    case CosmeticType::Gorb_Head:
      view.SetAsGorbCosmeticOnSlot(cosmetic);
      // The head keeps the scale the view already has; only its position changes.
      return CentreOn(viewNode, viewNode.Scale().x, *view.CosmeticHead);
    case CosmeticType::Gorb_Body:
      view.SetAsGorbCosmeticOnSlot(cosmetic);
      return CentreOn(viewNode, 0.65f * slotScale, *view.CosmeticTorso);
    case CosmeticType::Gorb_Legs: {
      view.SetAsGorbCosmeticOnSlot(cosmetic);
      CentreOn(viewNode, 0.8f * slotScale, *view.CosmeticTorsoLegs);
      // Measured after `CentreOn`, so the leg already has its final scale. A leg 1 unit high lifts
      // the view by 0.35.
      const float legHalfHeight = view.CosmeticLeftLeg->WorldBounds().Size().y / 2;
      viewNode.SetPosition(viewNode.Position().XY() + Vec2{0, 0.7f * legHalfHeight});
      return;
    }
    case CosmeticType::Gorb_Misc:
      // The cast is to a reference, so a `Gorb_Misc` entry that is not a `MiscCosmeticObject`
      // throws `std::bad_cast`.
      show(Art().GetCosmeticMisc(cosmetic.SKUcode), dynamic_cast<const MiscCosmeticObject&>(cosmetic).scaleOnSlot);
      return CentreOn(ItemSlot->GetNode(), ItemSlot->GetNode().Scale().x, *ItemSlot);
    case CosmeticType::Boat_Body:
      show(Art().GetBoatFront(cosmetic.SKUcode), 0.45f);
      // The shift grows with the slot: 0.45 to the left in the grid, 0.585 at the loot scale of
      // 1.3.
      return Place(*ItemSlot, Vec2{-0.45f, 0} * slotScale);
    case CosmeticType::Boat_Sail: return show(Art().GetBoatSailOrnament(cosmetic.SKUcode), Art().FoodOnSlotScale.x);
    case CosmeticType::None: return;
  }
}

}  // namespace brinewick
