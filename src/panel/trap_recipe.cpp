/*
 * Keeps the food chosen for a trap: curRecipeStacks lists, for each food type, the stacks used,
 * with `stack` holding the amount taken and not the amount owned. The edits of the manage screen
 * change one type's list, write the new amounts on the bottom slots, tell the manage handler and
 * then recompute whether the recipe is complete.
 */
#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/trapper_main_handler.h"
#include "panel/screens/trapper_manage_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

/// Writes on each stack's slot how much of it is in the recipe: all that is listed, or nothing.
void ShowAmounts(GorbPanelHandler& panel, const std::vector<Food>& stacks, bool inRecipe) {
  for (const Food& taken : stacks) panel.OnBottomStackValChanged(taken.UniqueID, inRecipe ? taken.stack : 0);
}

// The flag is recomputed first, since the button takes its state from it.
void OnRecipeEdited(GorbPanelHandler& panel) {
  panel.UpdateRecipeComplete();
  panel.SetBottomBtnReady(panel.recipeComplete);
}

}  // namespace

int GorbPanelHandler::GetCurRecipeEnergyForType(FoodType type) const {
  int energy = 0;
  if (const std::vector<Food>* stacks = curRecipeStacks.Find(type)) {
    // An entry of 4 foods worth 5 energy each adds 20.
    for (const Food& taken : *stacks) energy += Catalogue::foodReference.at(taken.SKUcode).energyValue * taken.stack;
  }
  return energy;
}

void GorbPanelHandler::UpdateRecipeComplete() {
  const GorbObject* kind = trapperMainHandler->curGorbRef;
  // No chosen Gorb means not complete. Each type must reach its own need, so a surplus of one type
  // does not make up for another.
  recipeComplete = kind && std::all_of(kind->recipe.begin(), kind->recipe.end(), [this](const auto& need) {
                     return GetCurRecipeEnergyForType(need.first) >= need.second;
                   });
}

void GorbPanelHandler::OnBottomStackValChanged(Guid food, int newVal) {
  // Only the current page has slots, so a food on another page is passed over without notice.
  for (ItemSlotHandler* slot : bottomSlotsCurPage) {
    if (!slot->foodRef || slot->foodRef->UniqueID != food) continue;
    return slot->UpdateFeedStackTxt(newVal);
  }
}

void GorbPanelHandler::AutofillAllTrapRecipe() {
  curRecipeStacks = GameManager::Instance().GetRecipeAutofillPreview(trapperMainHandler->curGorbRef->recipe);
  ShowRecipeFillTrapper(false);
}

void GorbPanelHandler::OnManageTrapBtnPressed() {
  AutofillAllTrapRecipe();
  // Without a complete recipe the player stays on the trapper screen and sees the autofilled
  // preview.
  if (curMode == PanelMode::GorbTrapper && recipeComplete) SetAsManageTrapper();
}

void GorbPanelHandler::AutofillCurTabType() {
  if (curMode != PanelMode::ManageTrapper) return;
  const FoodType type = trapperManageHandler->curTab;
  std::vector<Food>& stacks = curRecipeStacks[type];
  // The old amounts are zeroed before the list is replaced; otherwise a food that drops out of the
  // recipe would keep its number. One that stays gets 0 and then its new amount.
  ShowAmounts(*this, stacks, false);
  stacks =
      GameManager::Instance().GetTotalForSingleFoodTypeRecipe(type, trapperMainHandler->curGorbRef->recipe.at(type));
  ShowAmounts(*this, stacks, true);
  trapperManageHandler->OnSetPreviewSuccess(true);
  OnRecipeEdited(*this);
}

void GorbPanelHandler::ClearCurTabType() {
  std::vector<Food>* stacks = curRecipeStacks.Find(trapperManageHandler->curTab);
  if (curMode != PanelMode::ManageTrapper || !stacks) return;
  // The exchange empties the list and hands the old stacks over, as they are still needed to find
  // the slots to zero.
  ShowAmounts(*this, std::exchange(*stacks, {}), false);
  trapperManageHandler->OnClearFoodTypeSuccess();
  OnRecipeEdited(*this);
}

void GorbPanelHandler::ClearCurSlotFromRecipe(const FoodPtr& food) {
  std::vector<Food>* stacks = curRecipeStacks.Find(trapperManageHandler->curTab);
  if (curMode != PanelMode::ManageTrapper || !food || !stacks) return;
  // The listed entry may hold another amount than `food`, so this match needs an equality that
  // does not depend on the amount.
  std::erase(*stacks, *food);
  OnBottomStackValChanged(food->UniqueID, 0);
  trapperManageHandler->OnClearSelectedFoodSuccess();
  OnRecipeEdited(*this);
}

void GorbPanelHandler::SetNewRecipeStackVal(int newStack, const FoodPtr& food) {
  if (curMode != PanelMode::ManageTrapper) return;
  // The list follows the food's own type in the catalogue, not the open tab.
  std::vector<Food>& stacks = curRecipeStacks[Catalogue::foodReference.at(food->SKUcode).foodType];
  if (newStack <= 0) {
    // Removing a food that was not listed changes nothing, so the slots and the button are left
    // alone.
    if (std::erase(stacks, *food) == 0) return;
  } else if (const auto listed = std::find(stacks.begin(), stacks.end(), *food); listed != stacks.end()) {
    listed->stack = newStack;
  } else {
    stacks.emplace_back(food->UniqueID, food->SKUcode, newStack);
  }
  OnBottomStackValChanged(food->UniqueID, std::max(newStack, 0));
  trapperManageHandler->OnSetPreviewSuccess(false);
  OnRecipeEdited(*this);
}

}  // namespace brinewick
