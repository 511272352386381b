#pragma once

#include "ads/ad_unit_constants.h"
#include "core/items.h"

namespace brinewick {

class GorbPopupHandler;
class SwipeManager;
class VideoAdLoaderAndPlayer;

/// What the item panel and its screens need of the village screen, which outlives them.
class PanelHost {
 public:
  // The panel asks for these only once it has been opened, so they may be made after it.
  virtual GorbPopupHandler& Popup() = 0;
  virtual SwipeManager& Swipes() = 0;
  virtual VideoAdLoaderAndPlayer& VideoAdPlayer() = 0;

  /// The menu bar gives way while the panel shows, and swipes turn the panel's pages.
  virtual void OnGorbPanelSet(bool set) = 0;
  /// Opens the world map again.
  virtual void BackFromCrewSelect() = 0;
  /// Sends the boat that is being prepared to the world chosen on the map.
  virtual void SendNewRaid() = 0;
  /// Sets the trap that is being prepared.
  virtual void StartNewGorbTrap(SKU gorbCode, const RecipeSelection& toConsume) = 0;

  virtual void UpdateTrapSlot(Guid trap) = 0;
  virtual void UpdateBoatSlotMode(Guid boat) = 0;
  virtual void UpdateBoatSprite(Guid boat) = 0;
  virtual void CheckTempNotifDismiss() = 0;

  /// Plays the video, or says that there is none.
  virtual void OnuserRequestedRecurrentAd(ConfiguredAdId adID, Guid systemSlot) = 0;
  /// Lets the tutorial, if it runs, look whether its step is done.
  virtual void CheckTutorialStep() = 0;

 protected:
  ~PanelHost() = default;
};

}  // namespace brinewick
