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
  return std::chrono::floor<std::chrono::seconds>(GameTimeNow()).time_since_epoch().count();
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
  KeepAdStampInThePast();
  if (TakeTimesSetBack()) SaveSettings();
  ResumeBoats(onAppStart);
  ResumeTraps(onAppStart);
  if (!onAppStart) return ResumeNotifications();
  StartGemRewardLoop();
  SetDailyRewardPopupNotif();
}

void GameManager::ResumeBoats(bool onAppStart) {
  for (const auto& [id, boat] : gameData.boatInventory) {
    if (boat->systemState != SystemState::Started) continue;
    const std::int64_t left = SecondsLeft(*boat);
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
    const std::int64_t left = SecondsLeft(*trap);
    if (left <= 0) {
      OnTrapCompleted(id);
      continue;
    }
    _timers->AddNewEventTimer(left, id, EventType::TrapCompleted);
    if (VillageScreen* village = Village(); village && onAppStart) village->UpdateTrapSlot(id);
  }
}

std::int64_t GameManager::LongestWait(const SystemSlot& slot) const {
  // Half the wait, rounded, was kept as the ad's threshold: the wait was at most one second more than twice that.
  const std::int64_t fromThreshold = 2 * std::clamp<std::int64_t>(slot.remainingSecsToOfferAd, 0, INT32_MAX) + 1;
  if (slot.systemType == SystemType::Trap)
    return std::min<std::int64_t>(fromThreshold, GorbTools::MinMaxTrapSecs.second);
  const auto* boat = dynamic_cast<const Boat*>(&slot);
  const MapNodeObject* world = boat ? mapReference.Find(boat->LastMapSelected) : nullptr;
  return world ? GorbTools::RoundToInt(world->raidTime) : fromThreshold;
}

std::int64_t GameManager::SecondsLeft(SystemSlot& slot) {
  const std::int64_t now = CurTimestampInSecs();
  // A stamp further off than the whole wait was made before the clock was set back: the wait is cut to what it was
  // when it began, and so is its price.
  if (const std::int64_t longest = LongestWait(slot); slot.stampToComplete - now > longest) {
    slot.stampToComplete = now + longest;
    SaveGameFile();
  }
  return slot.stampToComplete - now;
}

void GameManager::ResumeNotifications() {
  if (const std::int64_t secs = SecsToNextRewardedAd(); secs > 1) {
    ResumeCountdown(RewardedAdTimerKey, EventType::RewardedAdReady, secs);
  } else {
    OnRewardedMenuAdCountdownFinished();
  }
  if (IsCurDailyRedeemed()) {
    _dailyCountdownRunning = true;
    return ResumeCountdown(DailyRewardTimerKey, EventType::DailyRewardReady, SecsToNextDay());
  }
  // A reward that the slot already offered is left as it stands. A countdown that ran out while the game was away has
  // lost its timer, so it announces the new reward now, as it would have at midnight.
  if (_dailyCountdownRunning) OnDailyRewardCountdownFinished();
}

void GameManager::ResumeCountdown(Guid key, EventType type, std::int64_t secs) {
  _timers->AddNewEventTimer(secs, key, type);
  if (VillageScreen* village = Village()) village->UpdatePermanentNotifsCountdown(type, secs);
}

void GameManager::StartGemRewardLoop() {
  const std::int64_t secs = SecsToNextRewardedAd();
  _timers->AddNewEventTimer(secs, RewardedAdTimerKey, EventType::RewardedAdReady);
  if (VillageScreen* village = Village()) village->StartAdAvailableCountdown(secs);
}

void GameManager::GetLastGemAdStamp() { lastRewardedAdStamp = ReadStoredStamp(kAdStampKey).value_or(0); }

void GameManager::KeepAdStampInThePast() {
  if (lastRewardedAdStamp <= CurTimestampInSecs()) return;
  // The clock was set back since the last ad: the wait starts again, but is no longer than the interval.
  lastRewardedAdStamp = CurTimestampInSecs();
  Host::Get().settings.SetString(kAdStampKey, std::to_string(lastRewardedAdStamp));
  SaveSettings();
}

void GameManager::OnRewardedAdSeen() {
  lastRewardedAdStamp = CurTimestampInSecs();
  Host::Get().settings.SetString(kAdStampKey, std::to_string(lastRewardedAdStamp));
  SaveSettings();
}

std::int64_t GameManager::SecsToNextRewardedAd() const {
  return std::clamp<std::int64_t>(lastRewardedAdStamp + GorbTools::secsForNewAdAvailable - CurTimestampInSecs(), 1,
                                  GorbTools::secsForNewAdAvailable);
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
