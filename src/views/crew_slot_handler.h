#pragma once

#include "core/items.h"
#include "views/widgets.h"

namespace brinewick {

class GorbSpriteHandler;
class ItemPanelBase;

/// One seat of a boat while a crew is chosen: taken, empty, or locked and for sale.
class CrewSlotHandler : public Component {
 public:
  void SetInfo(int slot, ItemPanelBase& panelRef);
  void ClearSlot(bool setLocked);
  void SetGorbOnSlot(const GorbPtr& gorb);

  void OnCrewSlotPressed();
  void FeedBtnPressed();

  /// Null while the seat is empty or locked.
  GorbPtr curGorb;
  int slotNum = 0;
  bool iAmLocked = false;

  Text* GorbNameTxt = nullptr;
  /// Its node carries the seat's button.
  SpriteRenderer* GorbSlotBg = nullptr;
  Text* SlotBgTxt = nullptr;
  SpriteRenderer* RedCross = nullptr;
  GorbSpriteHandler* GorbSprite = nullptr;
  Node* FeedItemsGroup = nullptr;
  SpriteRenderer* EnergyBarFill = nullptr;
  /// Its node carries the feed button.
  SpriteRenderer* FeedBtn = nullptr;
  Text* FeedBtnTxt = nullptr;
  SpriteRenderer* FeedBtnArrow = nullptr;

 private:
  void ShowEnergy(float fraction);
  /// The click of a button that does something, or of one that does not.
  static void ButtonClickSound(bool interactable);
  static void SlotClickSound();

  ItemPanelBase* _panelRef = nullptr;
};

/// An empty seat. It reaches from 2.9 above its origin to 5.2 below, and uses the orders from 6 to 10.
CrewSlotHandler& MakeCrewSlot(Node& parent, std::string name);

}  // namespace brinewick
