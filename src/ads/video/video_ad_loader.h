#pragma once

#include "ads/ad_unit_constants.h"
#include "ads/video/callbacks_filter.h"
#include "ads/video/video_ad_component.h"

namespace brinewick {

/// What a loader loads, and when. By default the unit that all scenes share is always kept ready.
struct VideoAdLoaderSettings {
  VideoAdUnit videoAdUnit{AdUnitConstants::AD_UNIT_ID_UNIFIED_VILLAGE_REWARDED_AD};
  VideoAdUnit videoToPreloadOnClosed = videoAdUnit;
  bool requestLoadOnStart = true;
};

/// Loads the videos of one ad unit, and hears only that unit's events. A failed load is not tried again.
class VideoAdLoader : public VideoAdComponent, public IVideoAdUnitProvider {
 public:
  explicit VideoAdLoader(VideoAdLoaderSettings settings = {}) : _settings(std::move(settings)) {}

  Event<EAdLoadErrorCode> OnLoadFailed;
  Event<> OnLoadRequestRejected;

  std::string RequestedVideoAdUnit() const override { return _currentVideoAdUnit.AdUnitId; }
  void RequestLoad();
  bool IsVideoAdLoaded() const;

 private:
  void OnEnable() override;
  void Start() override;
  IVideoAdManagerListener& Receiver() override { return _filter; }

  void OnRewardBasedVideoFailedToLoad(const std::string&, EAdLoadErrorCode reason) override;
  void OnRewardBasedVideoClosed(const std::string&) override;

  const VideoAdLoaderSettings _settings;
  VideoAdUnit _currentVideoAdUnit;
  VideoAdManagerCallbacksFilter _filter{*this, *this};
};

}  // namespace brinewick
