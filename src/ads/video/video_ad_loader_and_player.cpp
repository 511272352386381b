/*
 * Plays a loaded video on behalf of an internal id and pays that id's handler when the reward
 * event arrives. RequestPlay stores the id in the shared RewardRoutes; Pay takes it out and looks
 * up the handler, so SetRewardHandler must have run for that id before the reward comes.
 */
#include "ads/video/video_ad_loader_and_player.h"

#include <map>
#include <utility>

#include "ads/analytics_manager.h"
#include "ads/video/network_video_ad_manager.h"
#include "engine/log.h"

namespace brinewick {
namespace {

/// What all players share: the use that the playing video serves, and who pays for each use.
class RewardRoutes final : public SingletonComponent<RewardRoutes> {
 public:
  static constexpr const char* kName = "RewardRoutes";

  struct Route {
    Handle<Component> owner;
    std::function<void()> handler;
  };

  /// Forgets the id before paying, so that a video pays once however many players hear of it.
  void Pay() {
    const auto found = routes.find(std::exchange(internalAdUnitId, {}));
    if (found == routes.end()) return;
    // A copy, so that the handler may replace its own route through SetRewardHandler while it
    // runs.
    const Route route = found->second;
    if (route.owner) route.handler();
  }

  std::string internalAdUnitId;
  std::map<std::string, Route> routes;
};

constexpr const char* kLeftoverId =
    "Internal Ad Unit ID was not null when requesting to play an ad in the Village Scene.";

}  // namespace

void VideoAdLoaderAndPlayer::SetRewardHandler(const std::string& internalAdId, Component& owner,
                                              std::function<void()> handler) {
  // A later call for the same id replaces both the owner and the handler.
  if (RewardRoutes* rewards = RewardRoutes::Instance()) rewards->routes[internalAdId] = {&owner, std::move(handler)};
}

void VideoAdLoaderAndPlayer::RequestPlay(const std::string& internalAdId) {
  RewardRoutes* rewards = RewardRoutes::Instance();
  IVideoAdManager* manager = NetworkVideoAdManager::Instance();
  if (!rewards || !manager) return OnPlayRequestRejected.Invoke();

  // Stores the new id and tests the old one in one step: with "a" left over and "b" asked for, "b"
  // is stored and the leftover is reported. Only Pay clears the id, so a video closed without a
  // reward leaves it behind.
  if (!std::exchange(rewards->internalAdUnitId, internalAdId).empty()) {
    AnalyticsManager::LogCustomException(kLeftoverId);
    Log::Warning("{}", kLeftoverId);
  }
  if (!manager->RequestPlay(RequestedVideoAdUnit())) OnPlayRequestRejected.Invoke();
}

bool VideoAdLoaderAndPlayer::TryPlayFor(ConfiguredAdId use) {
  // Read once, so that the logged event, the play and the answer agree.
  const bool loaded = IsVideoAdLoaded();
  AnalyticsManager::LogEvent(loaded ? "UserRequestedAd" : "RequestedAdNotLoaded", "AdUnitID", use.name);
  if (loaded) RequestPlay(use);
  return loaded;
}

void VideoAdLoaderAndPlayer::OnRewardBasedVideoLoaded(const std::string& currentAdUnitId) {
  OnVideoLoaded.Invoke();
  // The ad unit's id doubles as the internal id here, so a reward is paid only if a handler was
  // set under it.
  if (_playWhenLoaded) RequestPlay(currentAdUnitId);
}

void VideoAdLoaderAndPlayer::OnRewardBasedVideoStarted(const std::string&) {
  Log::Info("OnRewardBaseVideoStarted called");
}

void VideoAdLoaderAndPlayer::OnRewardBasedVideoRewarded(const std::string&, const std::string&, double) {
  Log::Info("OnRewardBaseVideoRewarded called");
  if (RewardRoutes* rewards = RewardRoutes::Instance()) rewards->Pay();
}

}  // namespace brinewick
