#pragma once

#include "audio/audio_requestor_token.h"
#include "audio/sfx_event.h"
#include "engine/scene/component.h"
#include "foundation/utils/circular_array.h"

namespace brinewick {

/// Plays one sound event when told to, and fades out what it can still stop when it is disabled.
class SFXPlayer : public Component {
 public:
  struct Settings {
    /// How many of its latest sounds the player can stop. One more fades out the oldest.
    int stoppableRegularPlaybacks = 0;
    bool usePlayOneShotInsteadOfPlay = false;
    bool loop = false;
    bool playOnEnable = false;
  };

  SFXPlayer(const SFXEvent& sfxEvent, const Settings& settings);

  void Play();
  void StopCurrentLoop();
  void StopAllRegularPlaybacks();
  /// Silences every effect of the game, not only this player's.
  void StopAllSFX();

 private:
  void OnEnable() override;
  void OnDisable() override;

  const SFXEvent& _sfxEvent;
  Settings _settings;
  AudioRequestorToken _loopAudioRequestorToken;
  CircularArray<AudioRequestorToken> _regularPlayAudioRequestorTokens;
};

}  // namespace brinewick
