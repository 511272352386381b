/*
 * Plays the first allowed unit that is the manager's current one, and raises the rejection event
 * when none is or the play is refused.
 */
#include "ads/video/video_ad_player.h"

#include "ads/video/network_video_ad_manager.h"
#include "engine/log.h"

namespace brinewick {

void VideoAdPlayer::RequestPlay() {
  IVideoAdManager* manager = NetworkVideoAdManager::Instance();
  for (const VideoAdUnit& unit : _allowedVideoAdUnits) {
    if (!manager || !manager->IsCurrentVideoAd(unit.AdUnitId)) continue;
    // A current unit may still be loading, and is then refused.
    if (!manager->RequestPlay(unit.AdUnitId)) OnPlayRequestRejected.Invoke();
    return;
  }
  Log::Info("None of the allowed video ad units are loading or loaded.");
  OnPlayRequestRejected.Invoke();
}

}  // namespace brinewick
