/*
 * Subscribes a component to the video manager through a deferrer while it is enabled, and hands on
 * the received events in Update. A separate component turns a failed load's code into one of five
 * events.
 */
#include "ads/video/video_ad_component.h"

#include "ads/video/network_video_ad_manager.h"

namespace brinewick {

void VideoAdComponent::OnEnable() {
  _videoAdManager = NetworkVideoAdManager::Instance();
  if (!_videoAdManager) return;
  // Built once and kept over later enables, so Receiver() is asked only the first time.
  if (!_deferrer) _deferrer.emplace(*_videoAdManager, Receiver());
  _deferrer->StartListening();
}

void VideoAdComponent::OnDisable() {
  // When the game ends the manager may be the first to go.
  if (_videoAdManager) _deferrer->StopListening();
}

void VideoAdComponent::Update() {
  if (_deferrer) _deferrer->DispatchReceivedEvents();
}

void VideoAdErrorExposer::OnRewardBasedVideoFailedToLoad(EAdLoadErrorCode reason) {
  switch (reason) {
    case EAdLoadErrorCode::InternalError: return OnInternalAdError.Invoke();
    case EAdLoadErrorCode::InvalidRequest: return OnInvalidRequestAdError.Invoke();
    case EAdLoadErrorCode::NetworkError: return OnNetworkAdError.Invoke();
    case EAdLoadErrorCode::NoFill: return OnNoFillAdError.Invoke();
    // Unknown lands here, as would a code without a case of its own.
    default: return OnUnknownAdError.Invoke();
  }
}

}  // namespace brinewick
