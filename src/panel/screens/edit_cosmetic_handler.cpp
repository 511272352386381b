/*
 * Keeps at most one chosen cosmetic per type, mirrors the choice in four slots and adds up what it
 * would cost. SetLayout comes first: it fixes the item, its kind and the promo flag, which the
 * slot mapping and the buying test read afterwards. Selecting and clearing both change the
 * selection, recompute the totals and then redraw the slot concerned. A press on a slot is handed
 * to the panel. SetValues has to supply that panel before a slot is pressed or an owned item is
 * laid out.
 */
#include "panel/screens/edit_cosmetic_handler.h"

#include "audio/sounds.h"
#include "core/catalogue.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

using enum CosmeticType;

/// What each of the four slots holds.
constexpr std::array kGorbSlots{Gorb_Head, Gorb_Body, Gorb_Legs, Gorb_Misc};
// None hides slots 1 and 3, so a boat shows its body and sail in slots 0 and 2, which stand side
// by side in the upper row.
constexpr std::array kBoatSlots{Boat_Body, None, Boat_Sail, None};

constexpr Vec2 kBoatSlotsAt{-0.15f, -1.15f}, kOwnGorbSlotsAt{-3.97f, -0.45f}, kMarketGorbSlotsAt{-0.2f, 0};

}  // namespace

void EditCosmeticHandler::SetValues(GorbPanelHandler& panel) {
  panelRef = &panel;
  PrevGorbBtn.button->OverrideCallback(Clicking([&panel] { panel.ChangeGenericGorbSpriteRace(true); }));
  NextGorbBtn.button->OverrideCallback(Clicking([&panel] { panel.ChangeGenericGorbSpriteRace(false); }));
}

// The kind and the item are stored before the slots are cleared, because TypeOfSlot and
// UpdateTotals depend on them.
void EditCosmeticHandler::SetLayout(std::shared_ptr<UniqueItem> itemRef, PanelMode mode, bool fromPromos) {
  if (mode == PanelMode::None) mode = ItemPanelBase::curMode;
  const bool boat = mode == PanelMode::EditBoat || mode == PanelMode::MarketBoatSkins;
  curItemType = boat ? ItemType::Boat : ItemType::Gorb;
  curUniqueItem = std::move(itemRef);
  promoMode = fromPromos;
  ClearAllSlots();

  for (int slot = 0; ItemSlotHandler * view : cosmeticSlots) Show(*view, TypeOfSlot(slot++) != None);
  cosmeticSlotsGroup->SetPosition(boat                             ? kBoatSlotsAt
                                  : mode == PanelMode::EditGorbTab ? kOwnGorbSlotsAt
                                                                   : kMarketGorbSlotsAt);
  for (const Button& arrow : {PrevGorbBtn, NextGorbBtn}) Show(*arrow.face, !boat && !curUniqueItem && !promoMode);
  // While buying, the selection starts empty, so the totals count only what the player picks.
  if (!IsBuying()) SelectWornCosmetics();
}

// The null item makes IsBuying true, so the promoted skin's price enters the totals.
void EditCosmeticHandler::SetPromoSkinTopLayout(const CosmeticObject& cosmetic, PanelMode modeType) {
  Show(*this, true);
  SetLayout(nullptr, modeType, true);
  OnItemSelected(cosmetic);
}

void EditCosmeticHandler::SelectWornCosmetics() {
  const auto select = [this](std::initializer_list<SKU> worn) {
    for (const SKU code : worn) {
      // A code that the catalogue does not find is passed over, and its slot stays empty.
      if (const CosmeticObject* cosmetic = Catalogue::FindCosmetic(code)) OnItemSelected(*cosmetic);
    }
  };
  if (const auto* boat = dynamic_cast<const Boat*>(curUniqueItem.get())) {
    select({boat->boatCosmetic, boat->sailCosmetic});
  } else if (const auto* gorb = dynamic_cast<const Gorb*>(curUniqueItem.get())) {
    select({gorb->headCosmetic, gorb->bodyCosmetic, gorb->legsCosmetic, gorb->miscCosmetic});
  }
}

// A second cosmetic of the same type replaces the first, and its price drops out of the totals as
// well.
void EditCosmeticHandler::OnItemSelected(const CosmeticObject& item) {
  curSelectedCosmetics[item.cosmeticType] = item.SKUcode;
  UpdateTotals();
  if (ItemSlotHandler* view = SlotOfType(item.cosmeticType)) view->SetAsCosmeticObject(item, promoMode);
}

void EditCosmeticHandler::ClearSlot(CosmeticType slot) {
  curSelectedCosmetics.erase(slot);
  UpdateTotals();
  if (ItemSlotHandler* view = SlotOfType(slot)) view->ClearSlot(slot);
}

void EditCosmeticHandler::ClearAllSlots() {
  ResetCurSelectedCosmetics();
  for (int slot = 0; ItemSlotHandler * view : cosmeticSlots) view->ClearSlot(TypeOfSlot(slot++));
}

void EditCosmeticHandler::ResetCurSelectedCosmetics() {
  curSelectedCosmetics.clear();
  UpdateTotals();
}

SKU EditCosmeticHandler::GetCurSelectedCosmetic(CosmeticType type) const {
  const SKU* code = curSelectedCosmetics.Find(type);
  return code ? *code : SKU::None;
}

void EditCosmeticHandler::OnCosmeticSlotPressed(int slot) {
  Log::Info("Selected edit cosmetic slot {}", slot);
  if (promoMode) return;
  const SKU code = GetCurSelectedCosmetic(TypeOfSlot(slot));
  // The code was read before the deselection, so the sound still tells a filled slot from an empty
  // one.
  if (code != SKU::None) panelRef->DeselectCosmeticFromTopSlot(code);
  SlotClickSound(code != SKU::None);
}

void EditCosmeticHandler::SlotClickSound(bool interactable) { sounds::SlotClick(interactable).Play(); }

bool EditCosmeticHandler::IsBuying() const { return !curUniqueItem || panelRef->showingMarketCosmeticsInStorage; }

CosmeticType EditCosmeticHandler::TypeOfSlot(int slot) const {
  return (curItemType == ItemType::Boat ? kBoatSlots : kGorbSlots).at(slot);
}

ItemSlotHandler* EditCosmeticHandler::SlotOfType(CosmeticType type) const {
  for (int slot = 0; ItemSlotHandler * view : cosmeticSlots) {
    if (TypeOfSlot(slot++) == type) return view;
  }
  return nullptr;
}

// The totals are rebuilt from zero on each change, so nothing has to be subtracted. A 30 gold hat
// with a 5 gem body gives 30 and 5; for cosmetics already worn both stay 0.
void EditCosmeticHandler::UpdateTotals() {
  curTotalGemsVal = curTotalGoldVal = 0;
  for (const auto& [type, code] : curSelectedCosmetics) {
    const CosmeticObject& cosmetic = *Catalogue::FindCosmetic(code);
    if (IsBuying()) (cosmetic.PaidWithGold ? curTotalGoldVal : curTotalGemsVal) += cosmetic.Value;
  }
}

}  // namespace brinewick
