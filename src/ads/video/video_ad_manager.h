#pragma once

#include <string>

namespace brinewick {

enum class EAdLoadErrorCode { Unknown, InternalError, InvalidRequest, NetworkError, NoFill };

/// Hears what happens to rewarded videos, each event with the unit that was loaded last. Deaf to all by default.
class IVideoAdManagerListener {
 public:
  virtual void OnRewardBasedVideoLoaded(const std::string& /*currentAdUnitId*/) {}
  virtual void OnRewardBasedVideoFailedToLoad(const std::string& /*currentAdUnitId*/, EAdLoadErrorCode /*reason*/) {}
  virtual void OnRewardBasedVideoOpened(const std::string& /*currentAdUnitId*/) {}
  virtual void OnRewardBasedVideoStarted(const std::string& /*currentAdUnitId*/) {}
  virtual void OnRewardBasedVideoClosed(const std::string& /*currentAdUnitId*/) {}
  virtual void OnRewardBasedVideoRewarded(const std::string& /*currentAdUnitId*/, const std::string& /*rewardType*/,
                                          double /*amount*/) {}
  virtual void OnRewardBasedVideoLeftApplication(const std::string& /*currentAdUnitId*/) {}

 protected:
  ~IVideoAdManagerListener() = default;
};

/// Loads and plays one rewarded video at a time. Its listeners are called on the ad service's thread.
class IVideoAdManager {
 public:
  virtual void AddListener(IVideoAdManagerListener* listener) = 0;
  /// Once this has returned, the listener is not called again.
  virtual void RemoveListener(IVideoAdManagerListener* listener) = 0;

  /// False while another load is under way. An empty identifier throws `std::invalid_argument`.
  virtual bool RequestLoad(const std::string& adUnitId) = 0;
  /// False unless a video of that unit is loaded. An empty identifier throws `std::invalid_argument`.
  virtual bool RequestPlay(const std::string& adUnitId) = 0;
  virtual bool IsCurrentVideoAd(const std::string& adUnitId) const = 0;
  virtual bool IsVideoAdLoaded(const std::string& adUnitId) const = 0;

 protected:
  ~IVideoAdManager() = default;
};

}  // namespace brinewick
