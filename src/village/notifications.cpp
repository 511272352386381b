#include <algorithm>

#include "audio/sounds.h"
#include "village/boat_slot_handler.h"
#include "village/menu_manager.h"
#include "village/notification_slot_handler.h"
#include "village/slot_search.h"
#include "village/trap_slot_handler.h"

namespace brinewick {
namespace {

constexpr float kAdSlotY = -1, kDailySlotY = -5;
constexpr float kFirstTemporaryY = -1.63f, kTemporaryStepY = -3.1f;

/// That of a slot at the right edge.
float EdgeX(const NotificationSlotHandler& slot, bool shown) {
  return IVillageCarousel::camWorldSize.x / 2 + slot.HalfWidth() * (shown ? -1 : 1.5f);
}

void MoveSlot(NotificationSlotHandler& slot, float x, bool setImmediate) {
  CancelTweens(slot.GetNode());
  if (setImmediate) {
    slot.GetNode().SetX(x);
  } else {
    TweenMoveX(slot.GetNode(), x, 0.4f).WithDelay(0.6f).WithEase(Ease::OutCubic);
  }
}

}  // namespace

void MenuManager::BuildPermanentNotifSlots() {
  _adReadyNotification = &MakeNotificationSlot(*notificationBar, "AdReady", *this);
  _adReadyNotification->GetNode().SetY(kAdSlotY);
  _dailyRewardNotification = &MakeNotificationSlot(*notificationBar, "DailyReward", *this);
  _dailyRewardNotification->GetNode().SetY(kDailySlotY);
}

void MenuManager::StartAdAvailableCountdown(std::int64_t secs) {
  _adReadyNotification->SetPermanentNotification(EventType::RewardedAdReady, secs);
}

// The game may report the end of a countdown that this screen never saw begin.
void MenuManager::OnMenuAdCountdownFinished() { StartAdAvailableCountdown(0); }

void MenuManager::SetDailyNotifSlot(int secs) {
  _dailyRewardNotification->SetPermanentNotification(EventType::DailyRewardReady, secs);
}

void MenuManager::UpdatePermanentNotifsCountdown(EventType type, std::int64_t secs) {
  if (type == EventType::RewardedAdReady) _adReadyNotification->UpdateSecsToCount(secs);
  if (type == EventType::DailyRewardReady) _dailyRewardNotification->UpdateSecsToCount(secs);
}

void MenuManager::ShowNewNotification(EventType eventType) {
  NextAvailableNotifSlot().SetEventNotification(eventType);
  sounds::kNotification.Play();
}

NotificationSlotHandler& MenuManager::NextAvailableNotifSlot() {
  std::size_t row = 0;
  while (row < _notificationSlotPool.size() && IsShown(*_notificationSlotPool[row])) ++row;
  if (row == _notificationSlotPool.size()) {
    _notificationSlotPool.push_back(
        &MakeNotificationSlot(*notificationBar, "Notification" + std::to_string(row), *this));
  }
  NotificationSlotHandler& slot = *_notificationSlotPool[row];
  Place(slot, {-EdgeX(slot, _notifSlotsShown), kFirstTemporaryY + kTemporaryStepY * static_cast<float>(row)});
  return slot;
}

// Only what ends while the screen is up raises a notification, so a boat or a trap that ended before, in an earlier run
// or before a visit to another scene, is still waiting for its claim without one.
void MenuManager::ShowWaitingClaimNotifications() {
  const std::pair<EventType, std::ptrdiff_t> waiting[] = {
      {EventType::RaidCompleted, CountSlotsIn(BoatSlots, &BoatSlotHandler::curBoat, SystemState::Completed)},
      {EventType::TrapCompleted, CountSlotsIn(TrapSlots, &TrapSlotHandler::curTrap, SystemState::Completed)},
  };
  for (const auto& [type, completed] : waiting) {
    const std::ptrdiff_t shown =
        std::count_if(_notificationSlotPool.begin(), _notificationSlotPool.end(),
                      [wanted = type](const NotificationSlotHandler* slot) { return slot->curEventType == wanted; });
    for (std::ptrdiff_t missing = completed - shown; missing > 0; --missing) ShowNewNotification(type);
  }
}

void MenuManager::CheckTempNotifDismiss() {
  for (NotificationSlotHandler* slot : _notificationSlotPool) {
    if ((slot->curEventType == EventType::RaidCompleted && GetNextCompletedBoatSlot() < 0) ||
        (slot->curEventType == EventType::TrapCompleted && GetNextCompletedTrapSlot() < 0)) {
      slot->SetEventNotification(EventType::None);
    }
  }
}

void MenuManager::ShowEventNotifSlots(bool show, bool setImmediate) {
  _notifSlotsShown = show;
  const float x = EdgeX(*_adReadyNotification, show);
  MoveSlot(*_adReadyNotification, x, setImmediate);
  MoveSlot(*_dailyRewardNotification, x, setImmediate);
  for (NotificationSlotHandler* slot : _notificationSlotPool) MoveSlot(*slot, -x, setImmediate);
}

}  // namespace brinewick
