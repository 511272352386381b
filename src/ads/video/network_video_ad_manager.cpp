/*
 * Connects the ad service to the game's listeners and lets one load run at a time. `RequestLoad`
 * claims the loading flag and records the unit, the service's answer clears the flag, and events
 * go out under the recorded unit. `RequestPlay` shows a video for that same unit alone. The mutex
 * guards the listener list and the loading flag, as the service may answer on a thread of its own.
 */
#include "ads/video/network_video_ad_manager.h"

#include <stdexcept>

#include "ads/ad_unit_constants.h"
#include "ads/card/ad_card.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/time/time.h"

namespace brinewick {
namespace {

using Listener = IVideoAdManagerListener;

// The most that one frame can add to the time watched: a frame of 10 seconds counts as 0.25.
constexpr float kLongestStep = 0.25F;

// Compared in full and by case, so "Network Error" is recognised while "Network error" becomes
// `Unknown`.
constexpr std::pair<std::string_view, EAdLoadErrorCode> kLoadErrors[] = {
    {"Internal error", EAdLoadErrorCode::InternalError},
    {"Invalid request", EAdLoadErrorCode::InvalidRequest},
    {"Network Error", EAdLoadErrorCode::NetworkError},
    {"No fill", EAdLoadErrorCode::NoFill},
};

void RequireUnit(const std::string& adUnitId) {
  if (adUnitId.empty()) throw std::invalid_argument("adUnitId cannot be null nor empty.");
}

}  // namespace

EAdLoadErrorCode NetworkVideoAdManagerUtils::ErrorMessageToErrorCode(std::string_view message) {
  for (const auto& [known, code] : kLoadErrors) {
    if (message == known) return code;
  }
  return EAdLoadErrorCode::Unknown;
}

void NetworkVideoAdManager::OnCreate() {
  _rewardBasedVideo = &Host::Get().Ads();
  // The constant is looked up in the configuration here, so a missing application identifier
  // throws before the listener and the card are set.
  _rewardBasedVideo->Initialize(AdUnitConstants::APP_ID_ADS);
  _rewardBasedVideo->SetListener(this);
  _rewardBasedVideo->SetCard(&GetNode().Add<AdCard>());
}

void NetworkVideoAdManager::Update() {
  // A long stall, such as a stay in the background, is not time spent watching.
  _rewardBasedVideo->Advance(std::min(Time::RealDelta(), kLongestStep));
}

void NetworkVideoAdManager::OnDestroy() {
  // Both are withdrawn so that the service does not call into this manager or its card once they
  // are destroyed.
  _rewardBasedVideo->SetListener(nullptr);
  _rewardBasedVideo->SetCard(nullptr);
  SingletonComponent::OnDestroy();
}

void NetworkVideoAdManager::AddListener(Listener* listener) {
  const std::lock_guard lock(_mutex);
  _listeners.Add(listener);
}

void NetworkVideoAdManager::RemoveListener(Listener* listener) {
  const std::lock_guard lock(_mutex);
  _listeners.Remove(listener);
}

AdRequest NetworkVideoAdManager::CreateAdRequest() const {
  AdRequest request;
  request.testDevices = _rewardBasedVideo->Configuration().testDevices;
  request.testDevices.insert(request.testDevices.begin(), "SIMULATOR");
  request.childDirected = false;
  request.extras["max_ad_content_rating"] = "T";
  // The value is the reverse of the consent: "1" asks for ads that are not personalised, which is
  // also what a player who was never asked gets. It is read for each request, so a changed choice
  // applies from the next load.
  request.extras["npa"] = _gdprPreferences.PersonalizedAdsPermissionGranted() ? "0" : "1";
  return request;
}

bool NetworkVideoAdManager::RequestLoad(const std::string& adUnitId) {
  RequireUnit(adUnitId);
  if (!BeginLoading(adUnitId)) {
    Log::Info("{} load rejected because {} video is loading.", adUnitId, _currentAdUnitId);
    return false;
  }
  // Called after the flag is set and with the lock released, so an answer that arrives during the
  // call finds the right unit and can clear the flag.
  _rewardBasedVideo->LoadAd(CreateAdRequest(), adUnitId);
  return true;
}

bool NetworkVideoAdManager::BeginLoading(const std::string& adUnitId) {
  const std::lock_guard lock(_mutex);
  // Check and claim share one lock, so of two simultaneous requests one wins. The loser leaves the
  // unit untouched, which the running load still needs for its events.
  if (_loading) return false;
  _loading = true;
  _currentAdUnitId = adUnitId;
  return true;
}

bool NetworkVideoAdManager::RequestPlay(const std::string& adUnitId) {
  RequireUnit(adUnitId);
  if (!_rewardBasedVideo->IsLoaded()) return false;
  // `IsLoaded` does not tell which unit the video belongs to, so the unit is compared separately.
  if (!IsCurrentVideoAd(adUnitId)) {
    Log::Info("Requested video is not the one currently loaded. Won't play video.");
    return false;
  }
  _rewardBasedVideo->Show();
  return true;
}

bool NetworkVideoAdManager::IsCurrentVideoAd(const std::string& adUnitId) const {
  return !adUnitId.empty() && adUnitId == _currentAdUnitId;
}

bool NetworkVideoAdManager::IsVideoAdLoaded(const std::string& adUnitId) const {
  return IsCurrentVideoAd(adUnitId) && _rewardBasedVideo->IsLoaded();
}

template <class Operation, class... Arguments>
void NetworkVideoAdManager::Tell(Operation operation, const Arguments&... arguments) {
  // `OnAdLoaded` and `OnAdFailedToLoad` already hold this lock when they call, so `_mutex` has to
  // allow locking again by the same thread. Listeners run under it and should return quickly.
  const std::lock_guard lock(_mutex);
  _listeners.TellOldestFirst([&](Listener& listener) { (listener.*operation)(_currentAdUnitId, arguments...); });
}

void NetworkVideoAdManager::OnAdLoaded() {
  Log::Info("HandleRewardBasedVideoLoaded event received");
  const std::lock_guard lock(_mutex);
  // Cleared before the listeners are told, so one of them can request the next load from its
  // callback. Holding the lock across both steps keeps another thread from changing the unit in
  // between.
  _loading = false;
  Tell(&Listener::OnRewardBasedVideoLoaded);
}

void NetworkVideoAdManager::OnAdFailedToLoad(const std::string& message) {
  Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
  const std::lock_guard lock(_mutex);
  // A failure frees the flag as well; otherwise later loads would all be rejected.
  _loading = false;
  Tell(&Listener::OnRewardBasedVideoFailedToLoad, NetworkVideoAdManagerUtils::ErrorMessageToErrorCode(message));
}

// The service's events name no unit, so `Tell` supplies the one from the last accepted load.
void NetworkVideoAdManager::OnAdOpening() { Tell(&Listener::OnRewardBasedVideoOpened); }

void NetworkVideoAdManager::OnAdStarted() { Tell(&Listener::OnRewardBasedVideoStarted); }

void NetworkVideoAdManager::OnAdRewarded(const std::string& rewardType, double amount) {
  Tell(&Listener::OnRewardBasedVideoRewarded, rewardType, amount);
}

void NetworkVideoAdManager::OnAdClosed() { Tell(&Listener::OnRewardBasedVideoClosed); }

void NetworkVideoAdManager::OnAdLeavingApplication() { Tell(&Listener::OnRewardBasedVideoLeftApplication); }

}  // namespace brinewick
