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
