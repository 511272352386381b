/*
 * Fills a slot with Gorbs, food, promotions or a missing recipe ingredient. Food and recipe slots
 * start from `ClearSlot`, Gorbs from the narrower reset in `BeginGorb`. Both Gorbs and food ask
 * the game manager whether the kind was sighted, and the question mark stays when it was not. Bars
 * and badges are drawn after the item, because both resets remove them.
 */
#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "graphics/gorb_sprite_handler.h"
#include "views/item_panel_base.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// The bar of a promotion has room for three digits.
constexpr int kMostShownPromoPrice = 999;

// Divides as floats, since whole numbers would give 0 for any Gorb below full energy: 45 of 60
// points gives 75.
int EnergyPercent(const Gorb& gorb) {
  if (gorb.curEnergyPoints <= 0) return 0;
  return GorbTools::RoundToInt(static_cast<float>(gorb.curEnergyPoints) / static_cast<float>(gorb.MaxEnergy()) * 100);
}

}  // namespace

// Resets less than `ClearSlot`: the selection, red cross, tap action and veil stay as they were.
// Returns whether the Gorb may be drawn; if not, the question mark is already showing.
bool ItemSlotHandler::BeginGorb(GorbRace race, GorbVariant variant) {
  ResetSpritesTransforms();
  curType = ItemType::Gorb;
  locked = false;
  ItemSlotBg->sprite = _iAmBigSlot ? Art().BigSlot : nullptr;
  ItemSlot->sprite = nullptr;
  ItemSlot->color = kWhite;
  gorbSpriteHandler->ClearGorb();
  gorbSpriteHandler->Tint(kWhite);
  HideBar();
  HideBadge();
  return Reveal(GameManager::Instance().IsGorbSighted(race, variant));
}

void ItemSlotHandler::SetAsGorb(const GorbPtr& gorb, bool showBar, bool dimSlot) {
  if (BeginGorb(RaceOf(gorb->SKUcode), gorb->gorbVariant)) gorbSpriteHandler->SetAsGorb(gorb, false);
  // The bar does not depend on sighting, so a hidden Gorb still shows its energy.
  if (showBar) ShowBar(Art().ItemSlotGrayBar, Art().EnergyIcon, fmt::format("{}%", EnergyPercent(*gorb)));
  if (dimSlot) ItemSlot->color = palette::kSlate;
}

void ItemSlotHandler::SetAsGorbObject(const GorbObject& gorb) {
  // A catalogue kind has no variant of its own, so sighting is checked for the plain one.
  if (BeginGorb(gorb.gorbRace, GorbVariant::None)) gorbSpriteHandler->SetAsGorb(gorb);
}

void ItemSlotHandler::SetAsGorbVariant(const GorbObjectVariant& gorb) {
  if (BeginGorb(gorb.gorbRace, gorb.gorbVariant)) gorbSpriteHandler->SetAsGorb(gorb);
}

// Draws only the picture, so a reward slot can use it without losing its layout or type.
void ItemSlotHandler::DrawFood(SKU food) { ShowItem(Art().GetFoodSprite(food), Art().FoodOnSlotScale.x); }

void ItemSlotHandler::SetAsFood(const FoodObject& foodObj) {
  ClearSlot();
  curType = ItemType::Food;
  ItemSlotBg->sprite = PlainBackground();
  if (Reveal(GameManager::Instance().gameData.IsFoodSighted(foodObj.SKUcode))) DrawFood(foodObj.SKUcode);
}

void ItemSlotHandler::SetAsFood(const FoodPtr& food, int curSelected, bool asBuyPromoConfirm) {
  // Clearing the slot drops `foodRef`, which may be the very pointer given.
  const FoodPtr stack = food;  // NOLINT(performance-unnecessary-copy-initialization)
  const FoodObject& kind = Catalogue::foodReference.at(stack->SKUcode);
  SetAsFood(kind);
  // Set only now, because the call above clears the slot and `foodRef` with it.
  foodRef = stack;

  // The bar shows a price in gold on the promotions page and in the purchase popup, and the food's
  // energy everywhere else.
  const bool priced = asBuyPromoConfirm || ItemPanelBase::curMode == PanelMode::MarketPromos;
  const int value =
      priced ? GorbTools::PromoPrice(GorbTools::GetGoldToBuyFoodStack(*stack), asBuyPromoConfirm) : kind.energyValue;
  ShowBar(asBuyPromoConfirm ? Art().ItemSlotGreenBar : Art().ItemSlotYellowBar,
          priced ? Art().GoldIcon : Art().EnergyIcon, std::to_string(value));

  // A negative `curSelected` shows the bare count, such as 12. From 0 on the badge shows both
  // numbers, so 0 gives 0 / 12 and 3 gives 3 / 12.
  if (curSelected < 0) {
    UpdateStackTxt(stack->stack);
  } else {
    UpdateFeedStackTxt(curSelected);
  }
  // Zero chosen keeps the plain background; only a real choice is highlighted.
  if (curSelected > 0) ItemSlotBg->sprite = Art().SmallSlotSelectedBg;
  if (_iAmBigSlot) ShowItemName(GorbTools::FoodSkuToLocalizedName(stack->SKUcode));
}

void ItemSlotHandler::UpdateStackTxt(int val) { ShowBadge(std::to_string(val)); }

void ItemSlotHandler::UpdateFeedStackTxt(int selectedVal) {
  if (foodRef) ShowBadge(fmt::format("{} / {}", selectedVal, foodRef->stack));
}

// Tries Gorb, then food, then looks the item up as a cosmetic by its code. The price is gathered
// undiscounted and reduced once at the end.
void ItemSlotHandler::SetAsPromoItem(const PromoItem& item) {
  int price = 0;
  if (const GorbPtr gorb = std::dynamic_pointer_cast<Gorb>(item.itemRef)) {
    const GorbObject& kind = Catalogue::gorbReference.at(gorb->SKUcode);
    SetAsGorb(gorb, false, false);
    price = item.paidWithGems ? GorbTools::GetGemsToBuyGorb(kind) : GorbTools::GetGoldToBuyGorb(kind);
  } else if (const FoodPtr food = std::dynamic_pointer_cast<Food>(item.itemRef)) {
    SetAsFood(food, -1, false);
    price = GorbTools::GetGoldToBuyFoodStack(*food);
  } else if (const CosmeticObject* cosmetic = item.itemRef ? Catalogue::FindCosmetic(item.itemRef->SKUcode) : nullptr) {
    SetAsCosmeticObject(*cosmetic, false);
    price = cosmetic->Value;
  }
  price = GorbTools::PromoPrice(price);
  // Replaces any bar that drawing the item put up. A reduced price of 999 is printed; from 1000 on
  // only the currency icon shows.
  ShowBar(Art().ItemSlotGreenBar, item.paidWithGems ? Art().GemIcon : Art().GoldIcon,
          price <= kMostShownPromoPrice ? std::to_string(price) : "");
}

void ItemSlotHandler::SetAsIncompleteRecipeSlot(LootType type, int amount) {
  ClearSlot();
  // The cast relies on each food type having the same value in `LootType` as in `FoodType`.
  ShowItem(type == LootType::Gold ? Art().GoldIconBig : Art().GetFoodTypeIcon(static_cast<FoodType>(type)), 1);
  ShowBar(kClear, nullptr, fmt::format("{}{}", Art().MeatColorCode, amount));
  // Font size and edge are changed after `ShowBar`, which sets both itself.
  BarTxt->style.size = fonts::kBody;
  SetEdge(*BarTxt, false);
}

}  // namespace brinewick
