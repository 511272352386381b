#pragma once

#include "ads/video/video_ad_relay.h"

namespace brinewick {

/// Names the one ad unit whose events it wants.
class IVideoAdUnitProvider {
 public:
  /// Empty while it has no unit.
  virtual std::string RequestedVideoAdUnit() const = 0;

 protected:
  ~IVideoAdUnitProvider() = default;
};

/// Passes on only the events of the unit that a provider asks for.
class VideoAdManagerCallbacksFilter final : public VideoAdRelay {
 public:
  VideoAdManagerCallbacksFilter(const IVideoAdUnitProvider& provider, IVideoAdManagerListener& listener)
      : _adUnitProvider(provider), _listener(listener) {}

 private:
  void Relay(const std::string& currentAdUnitId, VideoAdManagerPendingCallback callback) override {
    if (!currentAdUnitId.empty() && currentAdUnitId == _adUnitProvider.RequestedVideoAdUnit()) callback(_listener);
  }

  const IVideoAdUnitProvider& _adUnitProvider;
  IVideoAdManagerListener& _listener;
};

}  // namespace brinewick
