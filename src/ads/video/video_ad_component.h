#pragma once

#include <optional>

#include "ads/video/callbacks_deferrer.h"
#include "engine/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace brinewick {

class NetworkVideoAdManager;

/// A component that hears the video manager's events on the main thread, once a frame, while it is enabled.
class VideoAdComponent : public Component, public IVideoAdManagerListener {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Who is handed the events: this component, unless it puts a filter in front of itself.
  virtual IVideoAdManagerListener& Receiver() { return *this; }

 private:
  Handle<NetworkVideoAdManager> _videoAdManager;
  std::optional<VideoAdManagerCallbacksDeferrer> _deferrer;
};

/// Raises the seven events of every ad unit in its scene.
class MainThreadRewardedVideoAdCallbacks final : public VideoAdComponent {
 public:
  Event<> OnRewardedVideoAdLoaded;
  Event<EAdLoadErrorCode> OnRewardedVideoAdFailed;
  Event<> OnRewardedVideoAdOpening;
  Event<> OnRewardedVideoAdStarted;
  /// The reward's type and amount.
  Event<std::string, double> OnRewardedVideoAdRewarded;
  Event<> OnRewardedVideoAdClosed;
  Event<> OnRewardedVideoAdLeavingApplication;

 private:
  void OnRewardBasedVideoLoaded(const std::string&) override { OnRewardedVideoAdLoaded.Invoke(); }
  void OnRewardBasedVideoFailedToLoad(const std::string&, EAdLoadErrorCode reason) override {
    OnRewardedVideoAdFailed.Invoke(reason);
  }
  void OnRewardBasedVideoOpened(const std::string&) override { OnRewardedVideoAdOpening.Invoke(); }
  void OnRewardBasedVideoStarted(const std::string&) override { OnRewardedVideoAdStarted.Invoke(); }
  void OnRewardBasedVideoRewarded(const std::string&, const std::string& rewardType, double amount) override {
    OnRewardedVideoAdRewarded.Invoke(rewardType, amount);
  }
  void OnRewardBasedVideoClosed(const std::string&) override { OnRewardedVideoAdClosed.Invoke(); }
  void OnRewardBasedVideoLeftApplication(const std::string&) override { OnRewardedVideoAdLeavingApplication.Invoke(); }
};

/// Splits a failed load into one event for each kind of failure.
class VideoAdErrorExposer final : public Component {
 public:
  Event<> OnInternalAdError, OnInvalidRequestAdError, OnNetworkAdError, OnNoFillAdError, OnUnknownAdError;

  void OnRewardBasedVideoFailedToLoad(EAdLoadErrorCode reason);
};

}  // namespace brinewick
