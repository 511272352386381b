#pragma once

#include "audio/background_track.h"
#include "engine/scene/component.h"

namespace brinewick {

/// A scene's music and ambience. It needs a node of its own, with which it outlives its scene until the player of
/// a later one takes over without a gap.
class BackgroundMusicPlayer : public Component {
 public:
  /// The newest player, or none.
  static BackgroundMusicPlayer* Instance() { return _instance; }

  BackgroundMusicPlayer(const BackgroundTrack::Settings& music, const BackgroundTrack::Settings& ambient)
      : _music(music, MixerGroup::Music, /*inheritsStoppedClip=*/false),
        _ambient(ambient, MixerGroup::Ambient, /*inheritsStoppedClip=*/true) {}

  BackgroundTrack& Music() { return _music; }
  BackgroundTrack& Ambient() { return _ambient; }

  // Music and ambience together.
  bool IsPlaying() const { return _music.IsPlaying() || _ambient.IsPlaying(); }
  void Play();
  void Stop(float fadeOutDuration = SharedAudioSettings::MaxFadeOutDurationSeconds);
  void Crossfade(bool keepPosition, float duration = SharedAudioSettings::MaxCrossfadeDurationSeconds);
  void Mute(bool mute);

  // Each layer alone.
  void PlayMusic(int playbackPosition) { _music.Play(playbackPosition); }
  void PlayAmbient(int playbackPosition) { _ambient.Play(playbackPosition); }
  void StopMusic(float fadeOutDuration = SharedAudioSettings::MaxFadeOutDurationSeconds) {
    _music.Stop(fadeOutDuration);
  }
  void StopAmbient(float fadeOutDuration = SharedAudioSettings::MaxFadeOutDurationSeconds) {
    _ambient.Stop(fadeOutDuration);
  }
  /// Crosses over to the layer's own clip, from where the one playing has got to when `keepPosition`.
  void CrossfadeMusic(bool keepPosition) {
    CrossfadeMusic(SharedAudioSettings::MaxCrossfadeDurationSeconds, keepPosition);
  }
  void CrossfadeMusic(float duration, bool keepPosition) { _music.Crossfade(keepPosition, duration); }
  void CrossfadeAmbient(bool keepPosition) {
    CrossfadeAmbient(SharedAudioSettings::MaxCrossfadeDurationSeconds, keepPosition);
  }
  void CrossfadeAmbient(float duration, bool keepPosition) { _ambient.Crossfade(keepPosition, duration); }
  void MuteMusic(bool mute) { _music.Mute(mute); }
  void MuteAmbient(bool mute) { _ambient.Mute(mute); }

 private:
  void OnCreate() override;
  void Start() override { TakeOver(); }
  void OnDestroy() override;
  void TakeOver();

  static inline BackgroundMusicPlayer* _instance = nullptr;

  BackgroundTrack _music;
  BackgroundTrack _ambient;
  Handle<BackgroundMusicPlayer> _oldInstanceToDestroy;
};

}  // namespace brinewick
