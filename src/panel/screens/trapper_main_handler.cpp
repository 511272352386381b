/*
 * Fills the trapper's slots with the chosen kind's recipe, each showing the energy gathered out of
 * the amount needed. SetValues has to run first, because showing and clearing both go through the
 * panel. ClearGorbRecipe blanks the view but keeps the kind, so ShowCurGorbRecipe can bring it
 * back; ClearSelectedGorb forgets the kind too.
 */
#include "panel/screens/trapper_main_handler.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/details.h"

namespace brinewick {
namespace {

/// A family's icon makes room for its numbers and bar.
constexpr float kIconRise = 0.7f;

}  // namespace

void TrapperMainHandler::SetValues(GorbPanelHandler& panel) {
  _panel = &panel;
  AutofillBtn->GetNode().Get<GameButton>()->OverrideCallback(Clicking([&panel] { panel.AutofillAllTrapRecipe(); }));
  ManageBtn->GetNode().Get<GameButton>()->OverrideCallback(Clicking([&panel] { panel.OnManageTrapBtnPressed(); }));
}

void TrapperMainHandler::ShowGorbRecipe(const GorbObject& gorb) {
  // Only the address is kept, so the kind must outlive its selection.
  curGorbRef = &gorb;
  _panel->SetTopSprite(gorb);
  Show(*AutofillBtn, true);
  Show(*ManageBtn, true);
  int slot = 1;
  for (const auto& [type, amount] : gorb.recipe) {
    SetRecipeSlot(slot++, true, type, _panel->GetCurRecipeEnergyForType(type), amount);
  }
  // After a recipe of two families `slot` is 3, so slots 3 and 4 are blanked. After four it is 5
  // and nothing is left to clear.
  ClearSlotsFrom(slot);
  _panel->host.CheckTutorialStep();
}

void TrapperMainHandler::ShowCurGorbRecipe() {
  if (curGorbRef) ShowGorbRecipe(*curGorbRef);
}

void TrapperMainHandler::ClearGorbRecipe() {
  _panel->ClearTopSprite();
  Show(*AutofillBtn, false);
  Show(*ManageBtn, false);
  ClearSlotsFrom(1);
}

void TrapperMainHandler::ClearSelectedGorb() {
  curGorbRef = nullptr;
  ClearGorbRecipe();
}

void TrapperMainHandler::ClearSlotsFrom(int first) {
  // The maximum of 1 makes the empty bar 0 out of 1 instead of 0 out of 0.
  for (int slot = first; slot <= kSlotCount; ++slot) SetRecipeSlot(slot, false, FoodType::None, 0, 1);
}

void TrapperMainHandler::SetRecipeSlot(int slot, bool enabled, FoodType type, int cur, int max) {
  Log::Info("Setting slot {} with cur: {} and max: {}", slot, cur, max);
  if (slot < 1 || slot > kSlotCount) return;
  const RecipeSlot& shown = slots[slot - 1];
  Show(*shown.EnergyIcon, enabled);
  Show(*shown.EnergyBar.track, enabled);
  shown.FoodIcon->sprite = enabled ? Art().GetFoodTypeIcon(type) : Art().SlotRombus;
  shown.FoodIcon->GetNode().SetY(enabled ? kIconRise : 0);
  // The closing tag ends the colour after the first number, so 30 of 50 shows only the 30 tinted.
  shown.EnergyTxt->SetText(enabled ? fmt::format("{}{}</color> / {}", Art().GetFoodColorTxtCode(type), cur, max) : "");
  shown.EnergyBar.SetFraction(details::Fraction(cur, max));
  shown.EnergyBar.fill->color = Art().GetFoodBarColor(type);
}

}  // namespace brinewick
