#pragma once

#include "foundation/sound/sfx_event.h"
#include "foundation/utils/ranged_float.h"

namespace brinewick {

/// A sound that plays for the values of one range, such as the last seconds of a countdown.
struct SFXEventPlaybackRange {
  RangedFloat range;
  const ISFXEvent* soundEvent = nullptr;
  bool preferPlayOneShot = false;

  void PlayWhenInRange(float value) const {
    if (!soundEvent || !range.IsValueInRange(value)) return;
    preferPlayOneShot ? soundEvent->PlayOneShot() : soundEvent->Play();
  }
};

}  // namespace brinewick
