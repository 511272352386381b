#pragma once

#include <cstdint>

#include "core/enums.h"
#include "engine/event.h"
#include "engine/guid.h"
#include "engine/scene/component.h"

namespace brinewick {

/// What the rules need of the village screen, and what the floors below it may know of it.
class VillageScreen : public Component {
 public:
  static inline bool isTutorialMode = false;
  /// The view that is left, and the view that comes.
  static inline Event<VillageMode, VillageMode> OnVillageModeChanging;
  static inline Event<VillageMode, VillageMode> OnVillageModeChanged;

  VillageMode CurVillageMode() const { return _curVillageMode; }

  virtual void UpdateGoldTxt() = 0;
  virtual void UpdateGemsTxt() = 0;

  virtual void ShowRaidStarted(Guid boat) = 0;
  virtual void ShowRaidCompleted(Guid boat) = 0;
  virtual void UpdateBoatSlotCountdown(Guid boat, int secs) = 0;
  virtual void UpdateBoatSprite(Guid boat) = 0;
  virtual void ShowTrapCompleted(Guid trap) = 0;
  virtual void UpdateTrapSlot(Guid trap) = 0;

  virtual void StartAdAvailableCountdown(std::int64_t secs) = 0;
  virtual void OnMenuAdCountdownFinished() = 0;
  /// Ready at once for 0.
  virtual void SetDailyNotifSlot(int secs) = 0;
  virtual void UpdatePermanentNotifsCountdown(EventType type, std::int64_t secs) = 0;
  /// Plays the ad that ends a raid or a trapping, then calls `GameManager::HandleRaidAd`.
  virtual void OfferFinishEarlyAd(Guid systemSlot) = 0;

 protected:
  void SetCurVillageMode(VillageMode mode) {
    const VillageMode old = _curVillageMode;
    _curVillageMode = mode;
    if (old != mode) OnVillageModeChanged.Invoke(old, mode);
  }

 private:
  VillageMode _curVillageMode = VillageMode::Docks;
};

}  // namespace brinewick
