#include "core/event_timers.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/stored_time.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

constexpr std::string_view kAdStampKey = "lastRewardedAdStamp";
constexpr Guid RewardedAdTimerKey{0, 1};
constexpr Guid DailyRewardTimerKey{0, 2};

}  // namespace

std::int64_t GameManager::CurTimestampInSecs() {
  return std::chrono::floor<std::chrono::seconds>(Host::Get().clock.Now()).time_since_epoch().count();
}

void GameManager::OnAppPaused(bool paused) {
  Log::Info("App set to {}", paused ? "Background" : "Foreground");
  if (paused) return CancelAllEventContdowns(false);
  ProcessAllSystemStates(false);
}

void GameManager::CancelAllEventContdowns(bool onAppClosed) {
  // A state that could not be written gets another try now, before the host saves the settings that go with it.
  const Action action(*this);
  closingApp = onAppClosed;
  _timers->CancelAll();
}

int GameManager::GetNumOfTimerEventsOfType(EventType eventType) const { return _timers->CountWaiting(eventType); }

void GameManager::DispatchNextEvent() {
  const std::optional<EventTimers::Expiry> event = _timers->TakeNext();
  if (!event) return;
  Log::Info("found new event to dispatch");
  switch (event->type) {
    case EventType::RaidCompleted: return OnRaidCompleted(event->key);
    case EventType::TrapCompleted: return OnTrapCompleted(event->key);
    case EventType::RewardedAdReady: return OnRewardedMenuAdCountdownFinished();
    case EventType::DailyRewardReady: return OnDailyRewardCountdownFinished();
    default: return;
  }
}

void GameManager::ProcessAllSystemStates(bool onAppStart) {
  const Action action(*this);
  ResumeBoats(onAppStart);
  ResumeTraps(onAppStart);
  if (!onAppStart) return ResumeNotifications();
  StartGemRewardLoop();
  SetDailyRewardPopupNotif();
}

void GameManager::ResumeBoats(bool onAppStart) {
  for (const auto& [id, boat] : gameData.boatInventory) {
    if (boat->systemState != SystemState::Started) continue;
    const std::int64_t left = boat->stampToComplete - CurTimestampInSecs();
    if (left <= 0) {
      OnRaidCompleted(id);
      continue;
    }
    _timers->AddNewEventTimer(left, id, EventType::RaidCompleted);
    if (VillageScreen* village = Village()) {
      village->UpdateBoatSlotCountdown(id, GorbTools::AddClamped(0, left));
      if (onAppStart) village->ShowRaidStarted(id);
    }
  }
}

void GameManager::ResumeTraps(bool onAppStart) {
  for (const auto& [id, trap] : gameData.trapInventory) {
    if (trap->systemState != SystemState::Started) continue;
    const std::int64_t left = trap->stampToComplete - CurTimestampInSecs();
    if (left <= 0) {
      OnTrapCompleted(id);
      continue;
    }
    _timers->AddNewEventTimer(left, id, EventType::TrapCompleted);
    if (VillageScreen* village = Village(); village && onAppStart) village->UpdateTrapSlot(id);
  }
}

void GameManager::ResumeNotifications() {
  if (const std::int64_t secs = SecsToNextRewardedAd(); secs > 1) {
    ResumeCountdown(RewardedAdTimerKey, EventType::RewardedAdReady, secs);
  } else {
    OnRewardedMenuAdCountdownFinished();
  }
  if (IsCurDailyRedeemed()) return ResumeCountdown(DailyRewardTimerKey, EventType::DailyRewardReady, SecsToNextDay());
  // A reward that the slot already offered is left as it stands. A countdown that ran out while the game was away has
  // lost its timer, so it announces the new reward now, as it would have at midnight.
  if (_dailyCountdownRunning) OnDailyRewardCountdownFinished();
}

void GameManager::ResumeCountdown(Guid key, EventType type, std::int64_t secs) {
  _timers->AddNewEventTimer(secs, key, type);
  if (type == EventType::DailyRewardReady) _dailyCountdownRunning = true;
  if (VillageScreen* village = Village()) village->UpdatePermanentNotifsCountdown(type, secs);
}

void GameManager::StartGemRewardLoop() {
  const std::int64_t secs = SecsToNextRewardedAd();
  _timers->AddNewEventTimer(secs, RewardedAdTimerKey, EventType::RewardedAdReady);
  if (VillageScreen* village = Village()) village->StartAdAvailableCountdown(secs);
}

void GameManager::GetLastGemAdStamp() { lastRewardedAdStamp = ReadStoredStamp(kAdStampKey).value_or(0); }

void GameManager::OnRewardedAdSeen() {
  lastRewardedAdStamp = CurTimestampInSecs();
  Host::Get().settings.SetString(kAdStampKey, std::to_string(lastRewardedAdStamp));
  SaveSettings();
}

std::int64_t GameManager::SecsToNextRewardedAd() const {
  return std::max<std::int64_t>(1, lastRewardedAdStamp + GorbTools::secsForNewAdAvailable - CurTimestampInSecs());
}

void GameManager::OnRewardedMenuAdCountdownFinished() {
  if (VillageScreen* village = Village()) village->OnMenuAdCountdownFinished();
}

// The calendar decides, not the timer: after a change of the clock the countdown simply starts again.
void GameManager::OnDailyRewardCountdownFinished() { SetDailyRewardPopupNotif(); }

void GameManager::SetDailyRewardPopupNotif() {
  RollDailyRewardIfDue();
  const int secs = IsCurDailyRedeemed() ? SecsToNextDay() : 0;
  _dailyCountdownRunning = secs > 0;
  if (secs > 0) _timers->AddNewEventTimer(secs, DailyRewardTimerKey, EventType::DailyRewardReady);
  if (VillageScreen* village = Village()) village->SetDailyNotifSlot(secs);
}

}  // namespace brinewick
