/*
 * Switches a notification tag between two looks, ready and waiting, and routes a press on it by
 * its event type. Setting an event first makes the tag ready; a positive number of seconds then
 * turns it to waiting and starts a tick every second. The tick only updates the text, so the tag
 * becomes ready again through a new call that sets its event.
 */
#include "village/notification_slot_handler.h"

#include "core/gorb_tools.h"
#include "engine/log.h"
#include "village/menu_manager.h"
#include "village/seconds_left.h"

namespace brinewick {
namespace {

const Sprite* IconOf(EventType type) {
  switch (type) {
    case EventType::RaidCompleted: return Art().RaidNotificationIcon;
    case EventType::TrapCompleted: return Art().TrapNotificationIcon;
    case EventType::RewardedAdReady: return Art().AdReadyIcon;
    case EventType::DailyRewardReady: return Art().DailyRewardIcon;
    default: return Art().EventNotificationIcon;
  }
}

}  // namespace

// The flag is set first because SetEventNotification reads it to choose the mirroring.
void NotificationSlotHandler::SetPermanentNotification(EventType eventType, std::int64_t secs) {
  _permanent = true;
  SetEventNotification(eventType);
  if (secs > 0) StartCountdown(secs);
}

void NotificationSlotHandler::SetEventNotification(EventType eventType) {
  curEventType = eventType;
  // A temporary slot hangs at the left edge, and so is mirrored.
  const float mirror = _permanent ? 1.0f : -1.0f;
  Log::Info("notif type: {}, permanent: {}, scale: ({:.1f}, 1.0, 1.0)", NameOf(eventType), _permanent, mirror);
  if (eventType == EventType::None) return ClearSlot();
  // Ends the ticks of an earlier countdown, so that a restarted one does not tick twice a second.
  CancelCalls();
  ShowAsReady(true);
  slotIcon->sprite = IconOf(eventType);
  // The icon and the mark are children of this node and flip with it: the mark at x -1.05 appears
  // at 1.05 on a temporary slot.
  slotBg->GetNode().SetScale({mirror, 1, 1});
  Show(*this, true);
}

// A permanent slot stays in view, dimmed, while a temporary one is hidden, which frees it for the
// next notification.
void NotificationSlotHandler::ClearSlot() { _permanent ? ShowAsReady(false) : Show(*this, false); }

void NotificationSlotHandler::ShowAsReady(bool ready) {
  _countdownFinished = ready;
  for (SpriteRenderer* part : {slotBg, slotIcon}) part->color = ready ? kWhite : Art().LightGrayTxt;
  Show(*slotTopMark, ready);
  Show(*CountdownBar, !ready);
}

void NotificationSlotHandler::StartCountdown(std::int64_t count) {
  ShowAsReady(false);
  UpdateSecsToCount(count);
  // Makes up for the tick that runs at once below: with a count of 10, TickDown first reads 11.
  // The repeating call is scheduled before that tick, so a tick that reaches zero can cancel it.
  ++_secsToCount;
  CallRepeating(1, 1, [this] { TickDown(); });
  TickDown();
}

// Corrects a countdown without starting one or changing the look; the text follows at the next
// tick.
void NotificationSlotHandler::UpdateSecsToCount(std::int64_t count) {
  _secsToCount = count;
  _readyStamp = GameManager::CurTimestampInSecs() + count;
}

void NotificationSlotHandler::TickDown() {
  _secsToCount = NextSecondsLeft(_secsToCount, _readyStamp);
  // `_countdownFinished` stays false here, so a press at zero still counts as too early.
  if (_secsToCount == 0) CancelCalls();
  countdownTxt->SetText(GorbTools::SecsToDoubleZeroFormat(_secsToCount, false));
}

void NotificationSlotHandler::OnMenuNotificationPressed() {
  if (_menuManager.IsSliding()) return;
  switch (curEventType) {
    case EventType::RaidCompleted: return _menuManager.OpenAnyCompletedRaid();
    case EventType::TrapCompleted: return _menuManager.OpenAnyCompletedTrap();
    case EventType::RewardedAdReady:
      if (!_countdownFinished) return Log::Info("notification Slot countdown not finished");
      return _menuManager.OnuserRequestedRecurrentAd(AdUnitConstants::AD_UNIT_ID_RECURRENT_GEMS, {});
    // Unlike the ad, the daily panel opens during the countdown too, and the flag tells it whether
    // the reward can be redeemed.
    case EventType::DailyRewardReady: return _menuManager.OnUserRequestedDailyPanel(_countdownFinished);
    default: return;
  }
}

}  // namespace brinewick
