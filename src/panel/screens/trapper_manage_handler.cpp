/*
 * Lets the player preview how much of a food stack goes into the trap, and commits it on request.
 * Drags and step buttons pass through CheckStackBounds, which moves only _previewStack and
 * redraws. The set button hands the preview to the panel, whose success calls lead back to
 * ShowCommitted, where the committed values are read afresh. SetValues must come before the
 * component is enabled, since OnEnable already uses the panel.
 */
#include "panel/screens/trapper_manage_handler.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/details.h"
#include "panel/screens/trapper_main_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

constexpr float kFoodScale = 0.42f;
// The full width and the height repeat the size the template gives the bars; change them together.
constexpr float kEmptyBarWidth = 0.6f, kFullBarWidth = 11.8f, kBarHeight = 1;

}  // namespace

void TrapperManageHandler::SetValues(GorbPanelHandler& panel) {
  _panel = &panel;
  AutofillBtn.button->OverrideCallback(Clicking([&panel] { panel.AutofillCurTabType(); }));
  // Captures `this`, so the stack is the one selected at the moment of the press, not when the
  // callback was set.
  ClearBtn.button->OverrideCallback(Clicking([this] { _panel->ClearCurSlotFromRecipe(curFood); }));
  SetBtn.button->OverrideCallback(Clicking([this] { OnSetStackBtnPressed(); }));
}

// The stack bar belongs to the panel, so this screen places and wires it anew each time it is
// enabled, and hides it when disabled.
void TrapperManageHandler::OnEnable() {
  _panel->stackBarRef->UpdateBarPosition({-3.95f, -4.42f}, {1.47f, 2.68f}, 8.1f);
  _panel->stackBarRef->EnableStackBar([this](float val) { OnStackbarDrag(val); },
                                      [this](bool add) { OnStackbarBtnPressed(add); });
  _panel->stackBarRef->curStackIcon->sprite = Art().EnergyIcon;
}

void TrapperManageHandler::OnDisable() { Show(*_panel->stackBarRef, false); }

void TrapperManageHandler::OnTabChanged(FoodType newTab) {
  curTab = newTab;
  CurEnergyBarFill.fill->color = Art().GetFoodBarColor(newTab);
  // Comes after curTab is set, because it ends in ShowCommitted, which reads the required and
  // committed energy of that tab.
  OnNewFoodSelected(nullptr);
}

void TrapperManageHandler::OnNewFoodSelected(const FoodPtr& food) {
  curFood = food;
  CurItemIcon->sprite = food ? Art().GetFoodSprite(food->SKUcode) : Art().SlotRombus;
  Scale(*CurItemIcon, food ? kFoodScale : 1);
  ShowCommitted();
}

// What was set and previewed stays, to come back with the next stack chosen; the bars and the tab's bar start empty.
void TrapperManageHandler::ClearManageRecipe() {
  curFood = nullptr;
  CurItemIcon->sprite = Art().SlotRombus;
  Scale(*CurItemIcon, 1);
  details::Dim(ClearBtn, true);
  details::Dim(SetBtn, true);
  SetBarWidth(CombinedEnergyBarFill, 0);
  SetBarWidth(CurEnergyBarFill, 0);
  _panel->UpdateCurAreaTabBar(curTab, 0);
  // With no stack to measure against, the limit is 1, as in ShowPreview.
  _panel->stackBarRef->SetStackFill(0, 0, 1);
}

void TrapperManageHandler::OnStackbarDrag(float val) {
  Log::Info("stack bar drag val: {}", val);
  // `val` is a share of the owned stack, rounded to whole items: 0.4 of 12 is 4.8, so 5.
  if (curFood) CheckStackBounds(GorbTools::RoundToInt(static_cast<float>(curFood->stack) * val));
}

void TrapperManageHandler::OnStackbarBtnPressed(bool add) {
  if (curFood) CheckStackBounds(_previewStack + (add ? 1 : -1));
}

// A preview may reach the amount but never go a whole item past it, nor take out more than the family holds.
void TrapperManageHandler::CheckStackBounds(int newStack) {
  newStack = std::min(newStack, curFood->stack);
  if (newStack == _previewStack || newStack < 0) return;
  // Only the difference from the committed count is added, as _setEnergy already includes it. With
  // 20 per item, 50 required and one item set for 20, a preview of 3 gives 60 and passes, since 60
  // - 20 is below 50. A preview of 4 gives 80 and is refused.
  const int energy = _setEnergy + ItemEnergy() * (newStack - _setStack);
  if (energy < 0 || energy - ItemEnergy() >= RequiredEnergy()) return;
  _previewStack = newStack;
  ShowPreview();
}

void TrapperManageHandler::OnSetStackBtnPressed() {
  if (curFood && _previewStack != _setStack) _panel->SetNewRecipeStackVal(_previewStack, curFood);
}

int TrapperManageHandler::RequiredEnergy() const {
  const GorbObject* kind = _panel->trapperMainHandler->curGorbRef;
  return kind ? kind->recipe.Get(curTab) : 0;
}

int TrapperManageHandler::ItemEnergy() const {
  return curFood ? Catalogue::foodReference.at(curFood->SKUcode).energyValue : 0;
}

// The count is taken from the recipe's own entry, because curFood->stack is the amount owned.
int TrapperManageHandler::ListedStack() const {
  const std::vector<Food>* stacks = _panel->curRecipeStacks.Find(curTab);
  if (!curFood || !stacks) return 0;
  const auto listed = std::find(stacks->begin(), stacks->end(), *curFood);
  return listed == stacks->end() ? 0 : listed->stack;
}

void TrapperManageHandler::ShowCommitted() {
  // Until the first tab is chosen, the family may be one of another kind's recipe.
  if (RequiredEnergy() == 0) return;
  // Starting the preview at the committed count drops any unsent change and dims the set button.
  _previewStack = _setStack = ListedStack();
  // This is the energy of the whole family, while _setStack counts only the selected stack.
  _setEnergy = _panel->GetCurRecipeEnergyForType(curTab);
  details::Dim(AutofillBtn, _setEnergy >= RequiredEnergy());
  details::Dim(ClearBtn, _setStack == 0);
  ShowPreview();
}

void TrapperManageHandler::OnSetPreviewSuccess(bool /*fromAutofill*/) { ShowCommitted(); }

void TrapperManageHandler::OnClearFoodTypeSuccess() { ShowCommitted(); }

void TrapperManageHandler::OnClearSelectedFoodSuccess() { ShowCommitted(); }

void TrapperManageHandler::SetBarWidth(const ProgressBar& bar, float fraction) {
  Show(*bar.fill, true);
  // Half full is 0.6 + 0.5 * 11.2 = 6.2 wide. The clamp keeps an overfilled recipe from running
  // past the end.
  bar.fill->size = {Lerp(kEmptyBarWidth, kFullBarWidth, std::clamp(fraction, 0.f, 1.f)), kBarHeight};
}

void TrapperManageHandler::ShowPreview() {
  _panel->stackBarRef->SetStackFill(_previewStack, ItemEnergy(), curFood ? curFood->stack : 1);
  UpdateBarFill(_setEnergy + ItemEnergy() * (_previewStack - _setStack), RequiredEnergy());
  details::Dim(SetBtn, _previewStack == _setStack || _previewStack < 1);
}

void TrapperManageHandler::UpdateBarFill(int cur, int max) {
  // With 40 committed and 20 previewed, the combined bar shows 40 and the current one 20, so the
  // strip between them is what would be taken out. When the preview is higher, the strip is what
  // would be added.
  SetBarWidth(CombinedEnergyBarFill, details::Fraction(std::max(_setEnergy, cur), max));
  SetBarWidth(CurEnergyBarFill, details::Fraction(std::min(_setEnergy, cur), max));
  // The tab's bar follows the committed energy, not the preview.
  if (cur >= _setEnergy) _panel->UpdateCurAreaTabBar(curTab, details::Fraction(_setEnergy, max));
  CurEnergyTxt->SetText(fmt::format("{}:  <size=32><sprite=1> </size><size=28>{}{}</color><color=#1E3252> / {}",
                                    GorbTools::GetLocalizedFoodTypeName(curTab), Art().GetFoodColorTxtCode(curTab), cur,
                                    max));
}

}  // namespace brinewick
