/*
 * Shows one food in the panel's top area, either as an owned stack with a sell button or as a
 * catalogue entry with its story. Both ways store the catalogue record first, because
 * SetRecipeSlots takes the family and the energy from it. The recipe line belongs to the panel and
 * is shared, so it is cleared and placed again on each use. Spirals take its place when there is
 * nothing to tell.
 */
#include "panel/screens/food_storage_handler.h"

#include <fmt/core.h>

#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"
#include "views/recipe_slots_handler.h"

namespace brinewick {
namespace {

bool InCatalog() { return ItemPanelBase::curMode == PanelMode::FoodCatalog; }

}  // namespace

void FoodStorageHandler::SetValues(GorbPanelHandler& panel) { _panel = &panel; }

void FoodStorageHandler::ShowFood(const FoodPtr& food) {
  curFood = food;
  curFoodRef = &Catalogue::foodReference.at(food->SKUcode);
  _panel->SetTopSprite(*curFoodRef);
  UpdateStackTxt();
  SetRecipeSlots(GorbTools::GetGoldToSellFoodStack(*food));
  Show(*SellBtn.face, true);
  SellBtn.caption->SetText(
      fmt::format("{} {} {}", UiText("Generic", "SellBtn"), GorbTools::InlineSprite0_At28, curFoodRef->rarity));
}

void FoodStorageHandler::ShowCatalogFood(const FoodObject& food) {
  curFoodRef = &food;
  _panel->SetTopSprite(food);
  // The placeholders go in first, so a food not yet sighted keeps them and shows only its sprite.
  // The sell button is hidden on the way.
  ClearFood(true);
  if (!GameManager::Instance().gameData.IsFoodSighted(food.SKUcode)) return;
  ItemStackTxt->SetText(fmt::format("<color=#1E3252>{}", UiText("Catalog", "SubtitleInfo")));
  // There is no stack to price in the catalogue, so the rarity stands as the gold figure.
  SetRecipeSlots(food.rarity);
  catalogTxt->SetText(
      details::Story(LocalizationManager::GetLocalizedText({"Food", NameOf(food.foodType), "WorldName"}),
                     GorbTools::FoodSkuToLocalizedFlavorTxt(food.SKUcode)));
}

// The current mode decides which placeholders appear. Only without `preserveRefs` are the sprite,
// the stack and the record let go.
void FoodStorageHandler::ClearFood(bool preserveRefs) {
  ItemStackTxt
      ->SetText(InCatalog() ? UiText("Catalog", "SubtitleInfo") : UiText("Storeroom", "UnselectedSubtitleQuantity"))
      .Tinted(Art().MediumGrayTxt);
  catalogTxt->SetText(InCatalog() ? fmt::format("{}\n\n<size=28>{}", UiText("Catalog", "SubtitleWorld"),
                                                UiText("Catalog", "UnselectedSubtitleFlavor"))
                                  : "");
  _panel->recipeSlotsHandler->ClearAllSlots();
  Spirals->SetPosition({details::kSpiralsX, InCatalog() ? 2.21f : 1.89f}).SetActive(true);
  Show(*SellBtn.face, false);
  if (preserveRefs) return;
  _panel->ClearTopSprite();
  curFood = nullptr;
  curFoodRef = nullptr;
}

void FoodStorageHandler::UpdateStackTxt() {
  ItemStackTxt->SetText(fmt::format("<color=#1E3252>{}</color> <color=#4685B7>{}",
                                    UiText("Storeroom", "SelectedSubtitleQuantity"), curFood->stack));
}

void FoodStorageHandler::OnSellBtnPressed() {
  // A hidden button means that no owned stack is on offer, so the press does nothing.
  if (IsShown(*SellBtn.face)) _panel->SellSelectedFood(curFood);
}

// Slots count from 1: family, energy, gold. `curFoodRef` must be set by now.
void FoodStorageHandler::SetRecipeSlots(int gold) {
  RecipeSlotsHandler& line = *_panel->recipeSlotsHandler;
  const FoodType family = curFoodRef->foodType;
  line.ClearAllSlots();
  line.SetRecipeSlot(1, Art().GetFoodTypeIcon(family), GorbTools::GetLocalizedFoodTypeName(family));
  line.SetRecipeSlot(2, Art().EnergyIconBig, std::to_string(curFoodRef->energyValue));
  line.SetRecipeSlot(3, Art().GoldIconBig, std::to_string(gold));
  line.UpdateSlotPositions(3);
  Place(line, InCatalog() ? Vec2{-0.2f, 2.65f} : Vec2{-0.3f, 2.37f});
  Spirals->SetActive(false);
}

}  // namespace brinewick
