#pragma once

#include <deque>
#include <mutex>

#include "ads/video/video_ad_relay.h"

namespace brinewick {

/// Carries a manager's events over to the main thread.
class IVideoAdManagerCallbacksDeferrer {
 public:
  virtual void StartListening() = 0;
  /// Drops the events that still wait.
  virtual void StopListening() = 0;
  virtual void DispatchReceivedEvents() = 0;

 protected:
  ~IVideoAdManagerCallbacksDeferrer() = default;
};

/// Queues the events that arrive on the ad service's thread, and replays them in order when it is asked to.
class VideoAdManagerCallbacksDeferrer final : public IVideoAdManagerCallbacksDeferrer, public VideoAdRelay {
 public:
  VideoAdManagerCallbacksDeferrer(IVideoAdManager& manager, IVideoAdManagerListener& listener)
      : _videoAdManager(manager), _videoAdManagerListener(listener) {}

  void StartListening() override;
  void StopListening() override;
  void DispatchReceivedEvents() override;

 private:
  void Relay(const std::string& currentAdUnitId, VideoAdManagerPendingCallback callback) override;
  VideoAdManagerPendingCallback TakeNext();

  IVideoAdManager& _videoAdManager;
  IVideoAdManagerListener& _videoAdManagerListener;
  std::mutex _mutex;
  std::deque<VideoAdManagerPendingCallback> _pendingCallbacks;
};

}  // namespace brinewick
