#include <fmt/core.h>

#include <algorithm>

#include "core/gorb_tools.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/item_panel_base.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// No cosmetic is drawn larger than this, so that it stays inside its slot.
constexpr float kLargestCosmetic = 2.8f;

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
    Show(*slotBgTxt, false);
    Show(*RedCross, !isPromo);
  } else {
    curType = ItemType::Cosmetic;
    ItemSlotBg->sprite = PlainBackground();
  }
  DrawCosmetic(cosmetic);
  if (!PanelSellsCosmetics()) return;
  ShowBar(Art().ItemSlotGreenBar, cosmetic.PaidWithGold ? Art().GoldIcon : Art().GemIcon,
          fmt::format("{}{}", cosmetic.Value >= 1000 ? "  " : "", GorbTools::PromoPrice(cosmetic.Value, isPromo)));
}

void ItemSlotHandler::DrawCosmetic(const CosmeticObject& cosmetic) {
  const auto fit = [&](Component& view, float scale) {
    CentreDrawing(view.GetNode(), _layout->item + Vec2{0, 0.15f}, scale * _layout->itemScale,
                  kLargestCosmetic * _layout->itemScale);
  };
  const auto wear = [&](float scale) {
    gorbSpriteHandler->SetAsGorbCosmeticOnSlot(cosmetic);
    fit(*gorbSpriteHandler, scale);
  };
  const auto show = [&](const Sprite* sprite, float scale) {
    ItemSlot->sprite = sprite;
    fit(*ItemSlot, scale);
  };
  switch (cosmetic.cosmeticType) {
    case CosmeticType::Gorb_Head: return wear(0.45f);
    case CosmeticType::Gorb_Body: return wear(0.65f);
    case CosmeticType::Gorb_Legs: return wear(0.8f);
    case CosmeticType::Gorb_Misc:
      return show(Art().GetCosmeticMisc(cosmetic.SKUcode),
                  dynamic_cast<const MiscCosmeticObject&>(cosmetic).scaleOnSlot);
    case CosmeticType::Boat_Body: return show(Art().GetBoatFront(cosmetic.SKUcode), 0.45f);
    case CosmeticType::Boat_Sail: return show(Art().GetBoatSailOrnament(cosmetic.SKUcode), Art().FoodOnSlotScale.x);
    case CosmeticType::None: return;
  }
}

}  // namespace brinewick
