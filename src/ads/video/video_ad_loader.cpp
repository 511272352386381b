/*
 * Requests loads for one ad unit at a time and raises events for refusals and failures. A closed
 * video may switch the loader to another unit and request that one.
 */
#include "ads/video/video_ad_loader.h"

#include "ads/video/network_video_ad_manager.h"
#include "engine/log.h"

namespace brinewick {

void VideoAdLoader::OnEnable() {
  // Set before the base class starts listening, so that RequestedVideoAdUnit() already answers
  // with it when events arrive. Enabling again returns to this unit, even after a close has
  // switched to the preload unit.
  _currentVideoAdUnit = _settings.videoAdUnit;
  VideoAdComponent::OnEnable();
}

void VideoAdLoader::Start() {
  if (_settings.requestLoadOnStart) RequestLoad();
}

void VideoAdLoader::RequestLoad() {
  const std::string& unit = _currentVideoAdUnit.AdUnitId;
  if (IsVideoAdLoaded()) {
    Log::Info(
        "There is another video ad cached with the same ad unit id {}. Won't request load (but you can play this "
        "video).",
        unit);
    return;
  }
  IVideoAdManager* manager = NetworkVideoAdManager::Instance();
  // A missing manager counts as a refusal, like a load already under way.
  if (!manager || !manager->RequestLoad(unit)) OnLoadRequestRejected.Invoke();
}

bool VideoAdLoader::IsVideoAdLoaded() const {
  const IVideoAdManager* manager = NetworkVideoAdManager::Instance();
  return manager && manager->IsVideoAdLoaded(_currentVideoAdUnit.AdUnitId);
}

void VideoAdLoader::OnRewardBasedVideoFailedToLoad(const std::string&, EAdLoadErrorCode reason) {
  OnLoadFailed.Invoke(reason);
}

void VideoAdLoader::OnRewardBasedVideoClosed(const std::string&) {
  // An empty preload id turns off loading after a close.
  if (_settings.videoToPreloadOnClosed.AdUnitId.empty()) return;
  _currentVideoAdUnit = _settings.videoToPreloadOnClosed;
  RequestLoad();
}

}  // namespace brinewick
