#pragma once

#include <vector>

#include "core/items.h"
#include "engine/tween/tween.h"
#include "views/widgets.h"

namespace brinewick {

class Animator;
class BoatSpriteHandler;
class MenuManager;

/// One berth of the docks: the pier, the boat with its crew, and three buttons whose presses it only reports.
class BoatSlotHandler : public Component {
 public:
  explicit BoatSlotHandler(MenuManager& menuManager) : _menuManager(menuManager) {}

  /// Once. A null boat makes a berth that is for sale.
  void SetSlot(int slotNum, BoatPtr boatRef);
  /// Lays the slot out for the state of its boat.
  void SetBoatSlotMode(bool showBoatDeparture);
  void UpdateBoatSprite();
  void UpdateGorbsOnBoat();
  void SetNewCountdownValue(std::int64_t newVal);
  void OnBoatPurchased(BoatPtr boatRef);

  /// Null on an empty slot.
  BoatPtr curBoat;
  // The node of each of these sprites carries a button, and its caption is a child of it.
  SpriteRenderer* RaidBtn = nullptr;
  SpriteRenderer* EditBtn = nullptr;
  SpriteRenderer* SorcererBtn = nullptr;
  Text* RaidBtnTxt = nullptr;
  Text* EditBtnTxt = nullptr;
  Text* SorcererBtnTxt = nullptr;
  Node* SorcererHead = nullptr;
  Node* PierGroup = nullptr;
  Node* EmptyPierGroup = nullptr;
  Node* FoamShowsOnPier = nullptr;
  BoatSpriteHandler* boatSpriteInstance = nullptr;
  Animator* BoatSpriteInstanceAnim = nullptr;
  /// Sails away and back. It holds the boat view and the skirt.
  Node* BoatSpriteInstanceParent = nullptr;
  Node* BoatWaveSkirt = nullptr;

 private:
  // boat_slot_handler.cpp
  // The buttons only say which of them was pressed, and on which slot.
  void OnRaidBtnPressed();
  void OnEditBtnPressed();
  void OnSorcererBtnPressed();
  void ShowBuyLayout();
  void ShowIdleLayout(std::string_view raidCaption);
  /// Ready to sail: the idle layout, without the wave skirt.
  void ShowRaidLayout();
  void ShowRaidingLayout(bool showBoatDeparture);
  void SailHome();
  void AnimSorcererBtn(bool animIn);
  void StartCountdown();
  void TickDown();

  // boat_slot_hull.cpp
  /// Moves the raid button and the wave skirt with the bow of the hull drawn.
  void SetBoatSpriteLayout();

  MenuManager& _menuManager;
  int _slot = 0;
  /// On a raid, or on its way to one.
  bool _away = false;
  std::int64_t _secsToCount = 0;
  /// Where the sorcerer's caption rests in the middle of his button.
  TweenId _boatSpriteTweenId = TweenId::None;
  /// Where the raid button stands beside the plain hull.
  float _raidBtnHomeX = 0;
  std::vector<GorbSpriteHandler*> _boatGorbSprites;
};

/// A slot that waits for its `SetSlot`.
BoatSlotHandler& MakeBoatSlot(Node& parent, int number, MenuManager& menuManager);

}  // namespace brinewick
