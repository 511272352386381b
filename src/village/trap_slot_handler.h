#pragma once

#include "core/items.h"
#include "views/widgets.h"

namespace brinewick {

class MenuManager;

/// One place at the trapper's: a trap or the offer of one, with two buttons whose presses it only reports.
class TrapSlotHandler : public Component {
 public:
  explicit TrapSlotHandler(MenuManager& menuManager) : _menuManager(menuManager) {}

  /// Once. A null trap makes a place that is for sale.
  void SetSlot(int index, TrapPtr trapRef);
  /// Draws the slot for the state of its trap.
  void SetTrapSlotState();
  void OnTrapPurchased(TrapPtr trapRef);
  /// The presses of the two buttons, which the village decides on.
  void OnTrapBtnPressed();
  void OnSorcererBtnPressed();

  /// Null on an empty slot.
  TrapPtr curTrap;
  // The node of each of these sprites carries a button, and its caption is a child of it.
  SpriteRenderer* TrapBtn = nullptr;
  SpriteRenderer* SorcererBtn = nullptr;
  Text* TrapBtnTxt = nullptr;
  Text* SorcererBtnTxt = nullptr;
  SpriteRenderer* TrapSprite = nullptr;
  Node* AddSlotSign = nullptr;

 private:
  void ShowBuyLayout();
  void ShowOwnedLayout();
  void SetSorcererBtnPrice();
  void UpdateSorcererPrice();

  MenuManager& _menuManager;
  int _index = 0;
  /// The seconds left of the running trap, counted down between redraws.
  std::int64_t _secsToTrap = 0;
};

/// A slot that waits for its `SetSlot`.
TrapSlotHandler& MakeTrapSlot(Node& parent, int number, MenuManager& menuManager);

}  // namespace brinewick
