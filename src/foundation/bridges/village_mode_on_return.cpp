/*
 * Looks up one extra of the finished load, maps its value to a village mode and applies that mode
 * at the end of the frame. A missing extra or an unmapped value changes nothing.
 */
#include "foundation/bridges/village_mode_on_return.h"

#include "foundation/bridges/village_carousel.h"

namespace brinewick {
namespace {

Routine ShowOnceTheVillageHasStarted(VillageMode mode) {
  co_await EndOfFrame();
  // Looked up after the wait, so a village registered during this frame is found too.
  if (IVillageCarousel* village = IVillageCarousel::Registered()) village->SetMenuModeImmediate(mode);
}

}  // namespace

void VillageModeOnReturn::OnSceneLoadCompleted(const Extras& extras) {
  ScreenLoadListenerComponent::OnDisable();
  const auto extra = extras.find(_villageModeExtraKey);
  if (extra == extras.end()) return;
  const auto mode = _extraValueToVillageModeMapper.find(extra->second);
  if (mode != _extraValueToVillageModeMapper.end()) StartRoutine(ShowOnceTheVillageHasStarted(mode->second));
}

void VillageModeOnReturn::OnDisable() {
  ScreenLoadListenerComponent::OnDisable();
  StopAllRoutines();
}

}  // namespace brinewick
