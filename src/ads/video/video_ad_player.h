#pragma once

#include <vector>

#include "ads/ad_unit_constants.h"
#include "engine/event.h"
#include "engine/scene/component.h"

namespace brinewick {

/// Plays the video that someone else has loaded, if it belongs to one of the allowed units.
class VideoAdPlayer final : public Component {
 public:
  explicit VideoAdPlayer(std::vector<VideoAdUnit> allowedVideoAdUnits)
      : _allowedVideoAdUnits(std::move(allowedVideoAdUnits)) {}

  Event<> OnPlayRequestRejected;

  void RequestPlay();

 private:
  std::vector<VideoAdUnit> _allowedVideoAdUnits;
};

}  // namespace brinewick
