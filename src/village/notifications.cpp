#include "audio/sounds.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "village/menu_manager.h"
#include "village/notification_slot_handler.h"

namespace brinewick {
namespace {

constexpr float kAdSlotY = -1, kDailySlotY = -5;
constexpr float kFirstTemporaryY = -1.63f, kTemporaryStepY = -3.1f;

constexpr float kWholeTabMargin = 0.3f;

/// Whether the view reaches past the frame's sides, so that a tab flush with the view's edge would lie outside the
/// frame, where the scene's art goes on or a bar flanks it.
bool ViewPassesTheFrame() {
  const Screen& screen = Engine::Get().GetScreen();
  return screen.View().Size().x > screen.Frame().Size().x + 1;
}

/// Gives a slot at the right edge the face that suits it there, and its x. A tab stands flush with the edge of what is
/// seen, which hides its open end; where the view goes on past the frame it stands whole inside the frame instead,
/// round at both ends.
float FitToRightEdge(NotificationSlotHandler& slot, bool shown) {
  const bool whole = ViewPassesTheFrame();
  slot.slotBg->sprite = whole ? Art().NotificationBgWhole : Art().NotificationBg;
  if (!shown) return IVillageCarousel::camWorldSize.x / 2 + slot.HalfWidth() * 1.5f;
  if (whole) return Camera::FrameSize().x / 2 - slot.HalfWidth() - kWholeTabMargin;
  return IVillageCarousel::camWorldSize.x / 2 - slot.HalfWidth();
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
  SetNextAvailableNotifSlot().SetEventNotification(eventType);
  sounds::kNotification.Play();
}

NotificationSlotHandler& MenuManager::SetNextAvailableNotifSlot() {
  std::size_t row = 0;
  while (row < _notificationSlotPool.size() && IsShown(*_notificationSlotPool[row])) ++row;
  if (row == _notificationSlotPool.size()) {
    _notificationSlotPool.push_back(
        &MakeNotificationSlot(*notificationBar, "Notification" + std::to_string(row), *this));
  }
  NotificationSlotHandler& slot = *_notificationSlotPool[row];
  Place(slot, {-FitToRightEdge(slot, _notifSlotsShown), kFirstTemporaryY + kTemporaryStepY * static_cast<float>(row)});
  return slot;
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
  for (NotificationSlotHandler* slot : {_adReadyNotification, _dailyRewardNotification}) {
    MoveSlot(*slot, FitToRightEdge(*slot, show), setImmediate);
  }
  // The temporary slots hang at the left edge, mirrored.
  for (NotificationSlotHandler* slot : _notificationSlotPool) {
    MoveSlot(*slot, -FitToRightEdge(*slot, show), setImmediate);
  }
}

}  // namespace brinewick
