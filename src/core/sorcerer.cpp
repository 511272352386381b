#include "core/event_timers.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/village_screen.h"
#include "engine/log.h"

namespace brinewick {

void GameManager::TryCompleteRaidEarly(Guid boatId, bool forFree) {
  if (const BoatPtr boat = gameData.boatInventory.Get(boatId)) return TryPaySorcerer(*boat, forFree);
  Log::Error("Tried to complete a raid early using an invalid ID");
}

void GameManager::TryCompleteTrapEarly(Guid trapId, bool forFree) {
  if (const TrapPtr trap = gameData.trapInventory.Get(trapId)) return TryPaySorcerer(*trap, forFree);
  Log::Error("Tried to complete a raid early using an invalid ID");
}

void GameManager::TryPaySorcerer(SystemSlot& slot, bool forFree) {
  if (slot.systemState != SystemState::Started)
    return Log::Error("tried to finish early a system that has not started.");
  const std::int64_t left = SecondsLeft(slot);
  if (left <= 0) return Log::Error("remaining time to complete event has negative value: {}", left);
  // Past half of the wait the sorcerer works only for an ad, whoever pays.
  if (left <= slot.remainingSecsToOfferAd) {
    if (VillageScreen* village = Village()) village->OfferFinishEarlyAd(slot.UniqueID);
    return;
  }
  const int price = forFree ? 0 : GorbTools::SecsToGems(left, slot.systemType);
  if (gameData.gems < price) return Log::Warning("not enough gems");
  const Action action(*this);
  AddGems(-price);
  CompleteEventEarly(slot);
}

void GameManager::HandleRaidAd(Guid slotId, EventType eventType) {
  std::shared_ptr<SystemSlot> slot = gameData.trapInventory.Get(slotId);
  if (eventType == EventType::RaidCompleted) slot = gameData.boatInventory.Get(slotId);
  // The wait may have ended by itself while the ad was playing.
  if (slot && slot->systemState == SystemState::Started) CompleteEventEarly(*slot);
}

void GameManager::CompleteEventEarly(SystemSlot& slot) {
  // The saved stamp keeps what the player paid for, should the game end before the pump's next turn.
  slot.stampToComplete = CurTimestampInSecs();
  _timers->CompleteEventEarly(
      slot.UniqueID, slot.systemType == SystemType::Boat ? EventType::RaidCompleted : EventType::TrapCompleted);
  SaveGameFile();
}

}  // namespace brinewick
