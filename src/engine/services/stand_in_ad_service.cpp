/*
 * Imitates a rewarded video service with two timers that `Advance` moves. `LoadAd` starts the
 * first, whose end makes an ad ready or reports a failure; `Show` uses up the ad and starts the
 * second, whose end pays the reward and closes the card. Events reach the listener through
 * `Raise`, on the service's thread.
 */
#include "engine/services/stand_in_ad_service.h"

#include <algorithm>

namespace brinewick {

StandInAdService::StandInAdService(AdConfiguration configuration, ServicePace pace)
    : _configuration(std::move(configuration)), _thread(pace) {}

void StandInAdService::SetListener(IAdServiceListener* listener) {
  // `Raise` holds this mutex while the listener runs, so the call waits for an event in progress,
  // and later ones see the new listener.
  const std::lock_guard lock(_listenerMutex);
  _listener = listener;
}

void StandInAdService::LoadAd(const AdRequest&, const std::string& adUnitId) {
  const auto& known = _configuration.identifiers;
  const auto isTheUnit = [&](const auto& entry) { return entry.second == adUnitId; };
  // The request is judged here, but a bad one is only reported when the load time is over.
  _requestIsValid = _initialized && std::any_of(known.begin(), known.end(), isTheUnit);
  // A new load discards an ad that was ready and restarts the timer.
  _loaded = false;
  _secondsLoading = 0;
}

void StandInAdService::Show() {
  if (!_loaded || IsShowing()) return;
  _loaded = false;
  _secondsShown = 0;
  if (_card) {
    _card->Open(*this);
    _card->ShowProgress(0, _configuration.showSeconds);
  }
  Raise(&IAdServiceListener::OnAdOpening);
  Raise(&IAdServiceListener::OnAdStarted);
}

void StandInAdService::Advance(float realSeconds) {
  if (_secondsLoading) AdvanceLoad(realSeconds);
  if (_secondsShown) AdvanceShow(realSeconds);
}

void StandInAdService::AdvanceLoad(float realSeconds) {
  *_secondsLoading += realSeconds;
  if (*_secondsLoading < _configuration.loadSeconds) return;
  _secondsLoading.reset();

  // `loadError` is read when the load ends, so `FailLoadsWith` also affects a load already under
  // way.
  const std::string error = _requestIsValid ? _configuration.loadError : "Invalid request";
  _loaded = error.empty();
  if (_loaded) return Raise(&IAdServiceListener::OnAdLoaded);
  Raise([error](IAdServiceListener& listener) { listener.OnAdFailedToLoad(error); });
}

void StandInAdService::AdvanceShow(float realSeconds) {
  *_secondsShown += realSeconds;
  if (*_secondsShown < _configuration.showSeconds) {
    if (_card) _card->ShowProgress(*_secondsShown, _configuration.showSeconds);
    return;
  }
  // Posted before `CloseAd`, so the listener hears of the reward before the closing. An ad closed
  // early never gets here and pays nothing.
  Raise([type = _configuration.rewardType, amount = _configuration.rewardAmount](IAdServiceListener& listener) {
    listener.OnAdRewarded(type, amount);
  });
  CloseAd();
}

void StandInAdService::CloseAd() {
  if (!IsShowing()) return;
  // Reset before the card closes, so a second `CloseAd` returns at once and the closing is
  // announced once.
  _secondsShown.reset();
  if (_card) _card->Close();
  Raise(&IAdServiceListener::OnAdClosed);
}

void StandInAdService::FollowAd() {
  if (IsShowing()) Raise(&IAdServiceListener::OnAdLeavingApplication);
}

void StandInAdService::Raise(std::function<void(IAdServiceListener&)> event) {
  _thread.Post([this, event = std::move(event)] {
    const std::lock_guard lock(_listenerMutex);
    // The listener is looked up when the job runs, not when the event is raised.
    if (_listener) event(*_listener);
  });
}

}  // namespace brinewick
