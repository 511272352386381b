/*
 * Takes a boat's loot from a shut, jumping chest to filled slots and buttons. SetValues has to
 * come first, because clearing the screen already uses the panel. SetLootToClaim then resets
 * everything, looks the boat up and fills the slots while they are still hidden; tapping the chest
 * reveals them, and the buttons follow once it has vanished. ShowRemainingLoot refills the slots
 * for the same boat without the chest. A doubled haul goes through SetLootToClaim again, so its
 * chest is opened anew.
 */
#include "panel/screens/claim_loot_handler.h"

#include <algorithm>

#include "ads/ad_unit_constants.h"
#include "audio/sfx_manager.h"
#include "audio/sounds.h"
#include "core/gorb_tools.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/tween/tween.h"
#include "graphics/gorb_sprite_handler.h"
#include "graphics/layout.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/details.h"
#include "panel/screens/loot_shares.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

constexpr Vec2 kClaimBtnAt{-4.2f, -10.65f};
constexpr Vec2 kShutLidAt{0, 0.65f}, kOpenLidAt{0, 1.9f};
constexpr float kJettyEnd = 7.8f, kCrewSeparation = 4.9f;
constexpr float kOpenSeconds = 0.5f, kVanishSeconds = 0.35f;

// Currency has only an amount, so its item is never read. A cosmetic is shown from its catalogue
// entry, which must exist for the SKU.
void ShowShare(ItemSlotHandler& slot, const LootShare& share) {
  switch (share.type) {
    case LootType::Cosmetic: return slot.SetAsClaimItem(share.type, *Catalogue::FindCosmetic(share.item->SKUcode));
    case LootType::Gems:
    case LootType::Gold: return slot.SetAsClaimCurrencySlot(share.type, share.amount);
    default: return slot.SetAsClaimItem(share.type, share.item);
  }
}

std::string_view ShownAs(LootType type) {
  switch (type) {
    case LootType::Gorb: return " will show a gorb";
    case LootType::Cosmetic: return " will show a cosmetic";
    case LootType::Gems: return " will show gems";
    case LootType::Gold: return " will show gold";
    default: return " will show food";
  }
}

/// Loot counts as seen even when the claim then finds no room for it.
void RecordSightings(const Boat& boat, GameData& data) {
  if (boat.lootedGorb) data.AddGorbSighted(*boat.lootedGorb, false);
  // Keeps a maximum, so refilling the slots for the same boat does no harm: with 12 on record,
  // stacks of 5 and 15 leave 15, however often they are counted.
  for (const FoodPtr& food : boat.foodAboard) data.highestStackLooted = std::max(data.highestStackLooted, food->stack);
}

}  // namespace

void ClaimLootHandler::SetValues(GorbPanelHandler& panel) { _panel = &panel; }

void ClaimLootHandler::ClearPanel() {
  curBoat = nullptr;
  openedChest = false;
  Place(*_panel->bottomBtn, kClaimBtnAt);
  _panel->SetBottomBtnCaption(UiText("Generic", "ClaimBtn"), true);
  Show(*_panel->bottomBtn, false);
  Show(*DuplicateBtn.face, false);
  SlotsGroup->SetActive(false);
  Invitation->SetActive(true);
  // A vanishing tween still running would go on shrinking the chest after its scale is reset, and
  // would then hide it.
  CancelTweens(*ChestGroup);
  ChestGroup->SetScale(1).SetActive(true);
  ChestTop->sprite = Art().ChestTopClosed;
  Place(*ChestTop, kShutLidAt);
}

// The Guid comes by value because OnDuplicateAdClaim passes the one inside curBoat, and ClearPanel
// drops that pointer before the lookup. With an unknown Guid the chest stays shut, as
// OnChestPressed ignores taps without a boat.
void ClaimLootHandler::SetLootToClaim(Guid fromBoat) {
  ClearPanel();
  curBoat = GameManager::Instance().gameData.boatInventory.Get(fromBoat);
  if (!curBoat) return Log::Error("tried to claim loot from an invalid Guid");
  SetJumping(true);
  LineUpCrew();
  FillSlots();
}

// Needs curBoat to be set still, since FillSlots reads it unconditionally.
void ClaimLootHandler::ShowRemainingLoot() {
  FillSlots();
  ShowButtons();
}

void ClaimLootHandler::LineUpCrew() {
  const auto aboard = static_cast<int>(curBoat->gorbsAboard.size());
  for (int seat = 0; seat < std::ssize(crew); ++seat) {
    Show(*crew[seat], seat < aboard);
    // Seats past the crew are hidden and skipped, as there is no Gorb to look up for them.
    if (seat >= aboard) continue;
    crew[seat]->SetAsGorb(GameManager::Instance().gameData.gorbInventory.at(curBoat->gorbsAboard[seat]), false);
    GorbTools::SetItemSlotsLine(crew[seat]->GetNode(), seat, aboard, -kJettyEnd, kJettyEnd, kCrewSeparation);
  }
}

void ClaimLootHandler::FillSlots() {
  GameData& data = GameManager::Instance().gameData;
  RecordSightings(*curBoat, data);
  const std::vector<LootShare> shares = ShareLoot(*curBoat);
  for (std::size_t k = 0; k < lootSlots.size(); ++k) {
    ItemSlotHandler& slot = *lootSlots[k];
    // Every slot is cleared, even those without a share, so a refill leaves nothing old behind:
    // with two shares, slots 2 and 3 end up empty.
    slot.ClearSlot(CosmeticType::None, false);
    if (k >= shares.size()) continue;
    Log::Info("claim slot {}{}", k, ShownAs(shares[k].type));
    ShowShare(slot, shares[k]);
    // A share whose bringer isn't in the inventory shows without a Gorb beside it.
    if (const GorbPtr bringer = data.gorbInventory.Get(shares[k].bringer)) slot.SetGorbBlobForClaimLootSlot(bringer);
  }
}

void ClaimLootHandler::OnChestPressed() {
  // Both halves of the chest call this, and it can still be tapped while it vanishes, so only the
  // first tap counts.
  if (openedChest || !curBoat) return;
  openedChest = true;
  SetJumping(false);
  sounds::kOpenChest.Play();
  ChestTop->sprite = Art().ChestTopOpen;
  Place(*ChestTop, kOpenLidAt);
  Invitation->SetActive(false);
  SlotsGroup->SetActive(true);
  _panel->host.CheckTutorialStep();
  // The chest waits 0.5 seconds open and shrinks for 0.35, so the buttons come about 0.85 seconds
  // after the tap.
  TweenScale(*ChestGroup, {0, 0, 0}, kVanishSeconds).WithEase(Ease::InBack).WithDelay(kOpenSeconds).OnComplete([this] {
    ChestGroup->SetScale(1).SetActive(false);
    ShowButtons();
  });
}

void ClaimLootHandler::ShowButtons() {
  Show(*_panel->bottomBtn, true);
  Show(*DuplicateBtn.face, true);
  details::Dim(DuplicateBtn, !CanDouble());
}

// A Gorb or a cosmetic comes once: a video would pay for nothing when the boat brought nothing else.
bool ClaimLootHandler::CanDouble() const {
  // A boat with 50 gold passes until its loot has been doubled; one with just a Gorb never does.
  return curBoat && !curBoat->duplicatedLoot &&
         (!curBoat->foodAboard.empty() || curBoat->goldAboard > 0 || curBoat->gemsAboard > 0);
}

void ClaimLootHandler::SetJumping(bool jumping) {
  chestJump->SetEnabled(jumping);
  // The animation can stop in mid-air, so the chest is put back on the ground, upright and at full
  // size.
  chestJump->GetNode().SetPosition({}).SetScale(1).SetRotation(0);
  SFXManager* effects = SFXManager::Instance();
  if (!effects) return;
  if (jumping) {
    effects->Loop(&sounds::kChestJump, &_chestLoopToken);
  } else {
    effects->Stop(&_chestLoopToken);
  }
}

void ClaimLootHandler::OnDuplicateBtnPressed() {
  // Dimming doesn't stop the button from being pressed, so the condition is checked again here.
  const bool canDouble = CanDouble();
  sounds::ButtonClick(canDouble).Play();
  if (canDouble) _panel->host.OnuserRequestedRecurrentAd(AdUnitConstants::AD_UNIT_ID_DUPLICATE_LOOT_AD, {});
}

void ClaimLootHandler::OnDuplicateAdClaim() {
  if (curBoat && GameManager::Instance().TryDuplicateLoot(curBoat->UniqueID)) {
    // If the player has left the screen, the loot is doubled all the same and just isn't redrawn.
    if (GetNode().IsActiveInHierarchy()) SetLootToClaim(curBoat->UniqueID);
  } else if (curBoat && curBoat->duplicatedLoot) {
    Log::Error("Tried to duplicate loot of a boat that with an already duplicated flag.");
  } else {
    Log::Error("Failed to duplicate loot! Couldnt find the boat reference on the gamedata.");
  }
}

void ClaimLootHandler::OnDisable() {
  // A chest that went on vanishing would bring up the buttons on whatever screen comes next.
  CancelTweens(*ChestGroup);
  SetJumping(false);
}

}  // namespace brinewick
