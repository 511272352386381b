#pragma once

#include <array>

#include "audio/audio_requestor_token.h"
#include "core/balance.h"
#include "core/items.h"
#include "views/buttons.h"

namespace brinewick {

class Animator;
class GorbPanelHandler;
class GorbSpriteHandler;
class ItemSlotHandler;

/// Shows a boat's loot: a chest that jumps until it is tapped, and then what each of the crew brought home.
class ClaimLootHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void SetLootToClaim(Guid fromBoat);
  /// Shows what is still aboard after a claim that left something behind, with no chest to open again.
  void ShowRemainingLoot();
  void ClearPanel();

  void OnChestPressed();
  void OnDuplicateBtnPressed();
  void OnDuplicateAdClaim();

  /// The boat whose loot shows, or null.
  BoatPtr curBoat;
  bool openedChest = false;

  /// The light behind the shut chest, and the words that ask for a tap.
  Node* Invitation = nullptr;
  Node* ChestGroup = nullptr;
  Animator* chestJump = nullptr;
  // The node of each half carries a button.
  SpriteRenderer* ChestBottom = nullptr;
  SpriteRenderer* ChestTop = nullptr;
  Button DuplicateBtn;
  Node* SlotsGroup = nullptr;
  std::array<ItemSlotHandler*, 4> lootSlots{};
  std::array<GorbSpriteHandler*, GorbTools::defMaxSeats> crew{};

 private:
  void OnDisable() override;

  void LineUpCrew();
  void FillSlots();
  void SetJumping(bool jumping);
  void ShowButtons();
  /// Whether a video would still add to what the boat brought.
  bool CanDouble() const;

  GorbPanelHandler* _panel = nullptr;
  AudioRequestorToken _chestLoopToken;
};

/// A hidden loot claim, in the panel's coordinates.
ClaimLootHandler& MakeClaimLootHandler(Node& parent);

}  // namespace brinewick
