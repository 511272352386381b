#pragma once

#include <functional>

#include "ads/video/video_ad_loader.h"

namespace brinewick {

/// Keeps a video ready, plays it for a caller that names an internal ad id, and pays the reward to the handler of that
/// id. Each scene holds one.
class VideoAdLoaderAndPlayer final : public VideoAdLoader {
 public:
  explicit VideoAdLoaderAndPlayer(VideoAdLoaderSettings settings = {}, bool playWhenLoaded = false)
      : VideoAdLoader(std::move(settings)), _playWhenLoaded(playWhenLoaded) {}

  Event<> OnVideoLoaded;
  Event<> OnPlayRequestRejected;

  /// Makes `handler` the one that pays the videos watched for `internalAdId`, for as long as `owner` exists.
  static void SetRewardHandler(const std::string& internalAdId, Component& owner, std::function<void()> handler);

  void RequestPlay(const std::string& internalAdId);
  /// Plays a video for that use if one is loaded, and tells analytics either way. When it answers false the caller
  /// tells the player that there is none.
  bool TryPlayFor(ConfiguredAdId use);

 private:
  void OnRewardBasedVideoLoaded(const std::string& currentAdUnitId) override;
  void OnRewardBasedVideoStarted(const std::string&) override;
  void OnRewardBasedVideoRewarded(const std::string&, const std::string&, double) override;

  const bool _playWhenLoaded;
};

}  // namespace brinewick
