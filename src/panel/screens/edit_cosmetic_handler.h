#pragma once

#include <array>

#include "graphics/gorb_sprite_handler.h"
#include "views/buttons.h"
#include "views/panel_mode.h"

namespace brinewick {

class GorbPanelHandler;
class ItemSlotHandler;

/// The slots that show what a Gorb or a boat wears or tries on, with the price of what is being bought.
class EditCosmeticHandler : public Component, public CosmeticSelector {
 public:
  void SetValues(GorbPanelHandler& panel);
  /// Opens a view with a selection and totals of its own. `itemRef` is the Gorb or boat to dress, null in the market;
  /// `PanelMode::None` stands for the panel's mode.
  void SetLayout(std::shared_ptr<UniqueItem> itemRef, PanelMode mode, bool fromPromos);
  void SetPromoSkinTopLayout(const CosmeticObject& cosmetic, PanelMode modeType);
  void OnItemSelected(const CosmeticObject& item);
  void ClearSlot(CosmeticType slot);
  void ClearAllSlots();
  /// Empties the selection and leaves the slots as they are.
  void ResetCurSelectedCosmetics();
  SKU GetCurSelectedCosmetic(CosmeticType type) const override;
  void OnCosmeticSlotPressed(int slot);
  /// A filled top slot answers with the full click, an empty one with the dull one.
  static void SlotClickSound(bool interactable);

  std::shared_ptr<UniqueItem> curUniqueItem;
  CosmeticSelection curSelectedCosmetics;
  int curTotalGemsVal = 0;
  int curTotalGoldVal = 0;

  Node* cosmeticSlotsGroup = nullptr;
  std::array<ItemSlotHandler*, 4> cosmeticSlots{};
  Button PrevGorbBtn;
  Button NextGorbBtn;

 private:
  /// `CosmeticType::None` for a slot that this view hides.
  CosmeticType TypeOfSlot(int slot) const;
  void SelectWornCosmetics();
  /// Null for a type of the other kind of view.
  ItemSlotHandler* SlotOfType(CosmeticType type) const;
  /// The selection is on offer, and not worn already.
  bool IsBuying() const;
  void UpdateTotals();

  GorbPanelHandler* panelRef = nullptr;
  bool promoMode = false;
  /// `Gorb` or `Boat`.
  ItemType curItemType = ItemType::Gorb;
};

/// Hidden at first.
EditCosmeticHandler& MakeEditCosmeticHandler(Node& parent);

}  // namespace brinewick
