#pragma once

#include <functional>

#include "ads/video/video_ad_manager.h"

namespace brinewick {

/// One call to a listener, kept with its arguments so that it can be made later.
using VideoAdManagerPendingCallback = std::function<void(IVideoAdManagerListener&)>;

/// A listener that treats all seven events alike: it wraps each one up and passes it on.
class VideoAdRelay : public IVideoAdManagerListener {
 public:
  void OnRewardBasedVideoLoaded(const std::string& unit) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoLoaded, unit);
  }
  void OnRewardBasedVideoFailedToLoad(const std::string& unit, EAdLoadErrorCode reason) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoFailedToLoad, unit, reason);
  }
  void OnRewardBasedVideoOpened(const std::string& unit) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoOpened, unit);
  }
  void OnRewardBasedVideoStarted(const std::string& unit) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoStarted, unit);
  }
  void OnRewardBasedVideoClosed(const std::string& unit) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoClosed, unit);
  }
  void OnRewardBasedVideoRewarded(const std::string& unit, const std::string& rewardType, double amount) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoRewarded, unit, rewardType, amount);
  }
  void OnRewardBasedVideoLeftApplication(const std::string& unit) final {
    Wrap(&IVideoAdManagerListener::OnRewardBasedVideoLeftApplication, unit);
  }

 protected:
  ~VideoAdRelay() = default;
  virtual void Relay(const std::string& currentAdUnitId, VideoAdManagerPendingCallback callback) = 0;

 private:
  template <class Operation, class... Arguments>
  void Wrap(Operation operation, const std::string& unit, const Arguments&... arguments) {
    Relay(unit, [=](IVideoAdManagerListener& listener) { (listener.*operation)(unit, arguments...); });
  }
};

}  // namespace brinewick
