/*
 * Builds the trapper, with its four recipe slots, and the recipe manager, with its energy bars,
 * item picture and three buttons. Both are laid over the top area and return a handler whose
 * pointers lead to the pieces. The buttons are made with a null action; each handler's SetValues
 * gives them their callbacks, so it has to run before they are of use.
 */
#include "panel/screens/details.h"
#include "panel/screens/trapper_main_handler.h"
#include "panel/screens/trapper_manage_handler.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

using details::kOrder;

TrapperMainHandler::RecipeSlot AddRecipeSlot(Node& parent, int index) {
  // Two columns by two rows: indexes 0 and 1 fill the top row, 2 and 3 the bottom. The node names
  // count from 1, like the slots in SetRecipeSlot.
  const Vec2 at{index % 2 == 0 ? 0.95f : 5.95f, index < 2 ? 2.65f : -1.25f};
  Node& slot = parent.AddChild("Slot" + std::to_string(index + 1), at);
  AddPlate(slot, "Plate", {}, {4.7f, 3.6f}, kOrder - 1, kWhite.WithAlpha(0.7f));
  // The food icon has no sprite until SetRecipeSlot chooses one. The energy icon overlaps the left
  // end of the bar, hence its higher order.
  return {.FoodIcon = &AddSprite(slot, "FoodIcon", nullptr, {}, kOrder).Scaled(0.9f),
          .EnergyIcon = &AddSprite(slot, "EnergyIcon", Art().EnergyIcon, {-1.55f, -1.3f}, kOrder + 2).Scaled(0.75f),
          .EnergyTxt = &AddLabel(slot, "EnergyTxt", "", {0, -0.6f}, {4.2f, 0.9f}, kOrder, {.size = 32, .wrap = false}),
          .EnergyBar = AddProgressBar(slot, "EnergyBar", {0.1f, -1.3f}, {2.9f, 0.5f}, kOrder)};
}

Button AddRecipeButton(Node& parent, std::string name, ButtonFace face, std::string_view caption, Vec2 at) {
  return AddTextButton(parent, std::move(name), face, caption, at, {4.8f, 2.1f}, kOrder, nullptr, 40);
}

TrapperMainHandler& BuildTrapper(Node& node) {
  details::LayOverTopArea(node);
  auto& trapper = node.Add<TrapperMainHandler>();
  for (int i = 0; i < TrapperMainHandler::kSlotCount; ++i) trapper.slots[i] = AddRecipeSlot(node, i);
  // Both the face and the caption of this button are kept, while the manage button gives only its
  // face. The two stand under the slot columns, at the same x.
  const Button autofill =
      AddRecipeButton(node, "AutofillBtn", ButtonFace::Orange, UiText("Trapper", "AutofillBtn"), {0.95f, -4.6f});
  trapper.AutofillBtn = autofill.face;
  trapper.AutofillBtnTxt = autofill.caption;
  trapper.ManageBtn =
      AddRecipeButton(node, "ManageBtn", ButtonFace::Blue, UiText("Generic", "ManageBtn"), {5.95f, -4.6f}).face;
  return trapper;
}

TrapperManageHandler& BuildRecipeManager(Node& node) {
  // Both energy bars use this place and size, so they coincide exactly. The size has to agree with
  // the full width the handler stretches the fills to.
  constexpr Vec2 kBarAt{-3.2f, 2.4f}, kBarSize{11.8f, 1}, kFoodAt{-7.2f, -1.1f};
  constexpr float kButtonsX = 6.7f;
  details::LayOverTopArea(node);
  auto& manager = node.Add<TrapperManageHandler>();
  // Shares the bar's centre and width and is aligned left, so its text begins above the bar's left
  // end.
  manager.CurEnergyTxt = &AddLabel(node, "CurEnergyTxt", "", {kBarAt.x, 3.8f}, {kBarSize.x, 1.2f}, kOrder,
                                   {.size = 40, .align = Align::Left, .wrap = false});
  manager.CombinedEnergyBarFill = AddProgressBar(node, "CombinedEnergyBar", kBarAt, kBarSize, kOrder, palette::kGold);
  // Drawn over the gold bar, so gold shows only where the combined energy reaches further than
  // this one.
  manager.CurEnergyBarFill = AddProgressBar(node, "CurEnergyBar", kBarAt, kBarSize, kOrder + 2);
  // The upper bar's track would otherwise cover the gold fill beneath it.
  manager.CurEnergyBarFill.track->SetEnabled(false);
  AddPlate(node, "ItemPlate", kFoodAt, {3.8f, 3.8f}, kOrder - 1, kWhite.WithAlpha(0.7f));
  manager.CurItemIcon = &AddSprite(node, "CurItemIcon", nullptr, kFoodAt, kOrder);
  manager.AutofillBtn =
      AddRecipeButton(node, "AutofillBtn", ButtonFace::Orange, UiText("Trapper", "AutofillBtn"), {kButtonsX, 3.55f});
  manager.ClearBtn =
      AddRecipeButton(node, "ClearBtn", ButtonFace::Blue, UiText("Trapper", "FillPanelClearBtn"), {kButtonsX, -2.2f});
  manager.SetBtn =
      AddRecipeButton(node, "SetBtn", ButtonFace::Green, UiText("Trapper", "FillPanelSetBtn"), {kButtonsX, -4.55f});
  return manager;
}

}  // namespace

TrapperMainHandler& MakeTrapperMainHandler(Node& parent) { return parent.Instantiate("Trapper", BuildTrapper); }

TrapperManageHandler& MakeTrapperManageHandler(Node& parent) {
  return parent.Instantiate("RecipeManager", BuildRecipeManager);
}

}  // namespace brinewick
