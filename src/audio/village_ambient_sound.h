#pragma once

#include <map>

#include "audio/sfx_event.h"
#include "core/enums.h"
#include "engine/scene/component.h"

namespace brinewick {

/// The bed of sound under one view, and the effect that is heard over it now and then.
struct AmbientSoundWithSFXsPlayer {
  AudioClip baseAmbientSound;
  const SFXEvent* incidentalSFXEvent = nullptr;
  /// In game time, drawn anew before each chance.
  RangedFloat timeBetweenIncidentalSFXSeconds{0, 1};
  float chanceOfPlayingIncidentalSFX = 1;

  /// Crosses over to the bed, then plays incidental effects until it is stopped.
  Routine Play() const;
};

using VillageModeVillageAmbientSoundPlayer = std::map<VillageMode, AmbientSoundWithSFXsPlayer>;

/// Makes the ambience follow the village view, once the player has stayed there for a moment.
class VillageAmbientSoundChanger : public Component {
 public:
  /// A view without an entry is silent.
  explicit VillageAmbientSoundChanger(VillageModeVillageAmbientSoundPlayer players)
      : _villageModeAmbientPlayers(std::move(players)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnVillageModeChanged(VillageMode oldMode, VillageMode newMode);
  Routine ChangeToCurrentVillageModeAmbientSound();
  Routine ChangeAfterDelay(VillageMode newMode);
  void ChangeVillageAmbientSound(VillageMode newMode);

  VillageModeVillageAmbientSoundPlayer _villageModeAmbientPlayers;
  TaskId _pendingChange = TaskId::None;
  TaskId _ambientRoutine = TaskId::None;
};

}  // namespace brinewick
