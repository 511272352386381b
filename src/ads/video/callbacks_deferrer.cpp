/*
 * Moves events between threads through a locked queue, filled by `Relay` and emptied by
 * `DispatchReceivedEvents` on its caller's thread. The lock is released before a callback runs, so
 * a listener can cause new events without blocking on it.
 */
#include "ads/video/callbacks_deferrer.h"

namespace brinewick {

void VideoAdManagerCallbacksDeferrer::StartListening() { _videoAdManager.AddListener(this); }

void VideoAdManagerCallbacksDeferrer::StopListening() {
  // Withdrawn before the queue is cleared, so that new events do not refill it.
  _videoAdManager.RemoveListener(this);
  const std::lock_guard lock(_mutex);
  _pendingCallbacks.clear();
}

void VideoAdManagerCallbacksDeferrer::DispatchReceivedEvents() {
  while (const VideoAdManagerPendingCallback fire = TakeNext()) fire(_videoAdManagerListener);
}

void VideoAdManagerCallbacksDeferrer::Relay(const std::string&, VideoAdManagerPendingCallback callback) {
  const std::lock_guard lock(_mutex);
  _pendingCallbacks.push_back(std::move(callback));
}

VideoAdManagerPendingCallback VideoAdManagerCallbacksDeferrer::TakeNext() {
  const std::lock_guard lock(_mutex);
  // An empty callback ends the loop in `DispatchReceivedEvents`.
  if (_pendingCallbacks.empty()) return nullptr;
  VideoAdManagerPendingCallback next = std::move(_pendingCallbacks.front());
  _pendingCallbacks.pop_front();
  return next;
}

}  // namespace brinewick
