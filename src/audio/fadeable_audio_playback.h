#pragma once

#include "audio/volume_fade.h"
#include "engine/sound/audio_source.h"

namespace brinewick {

class BaseFadeableAudioPlayback;

/// What a playback strategy needs of its player.
class IFadeableAudioContext {
 public:
  virtual AudioSource& MainAudioSource() = 0;
  virtual AudioSource& FadeOutAudioSource() = 0;
  /// The volume that the main source should end up at.
  virtual float Volume() const = 0;
  virtual void GivePlaybackControlTo(BaseFadeableAudioPlayback& playback) = 0;

 protected:
  ~IFadeableAudioContext() = default;
};

/// One way of using a player's two sources. Only the strategy in control has fades running.
class BaseFadeableAudioPlayback {
 public:
  explicit BaseFadeableAudioPlayback(IFadeableAudioContext& context) : _context(context) {}

  void StepFades(float seconds);
  void OnControlLost();
  void OnVolumeChange(float newVolume);

 protected:
  void TakePlaybackControl() { _context.GivePlaybackControlTo(*this); }
  /// Carries the main source's sound on with the fade-out source, where it dies away, and stops the main source.
  void FadeOutMainClip(float seconds);

  IFadeableAudioContext& _context;
  VolumeFade _fadeIn;
  VolumeFade _fadeOut;
};

/// Plays a clip at once.
class NormalAudioPlayback : public BaseFadeableAudioPlayback {
 public:
  using BaseFadeableAudioPlayback::BaseFadeableAudioPlayback;
  void RequestExecution(AudioClip clip, int playbackPosition);
};

/// Fades the clip out. The main source keeps it.
class FadeOutStopAudioPlayback : public BaseFadeableAudioPlayback {
 public:
  using BaseFadeableAudioPlayback::BaseFadeableAudioPlayback;
  void RequestExecution(float fadeDuration);
};

/// Fades the clip out while another fades in.
class CrossfadeAudioPlayback : public BaseFadeableAudioPlayback {
 public:
  using BaseFadeableAudioPlayback::BaseFadeableAudioPlayback;
  void RequestExecution(AudioClip clip, float duration, bool startAtCurrentClipPlaybackPosition);
};

}  // namespace brinewick
