#pragma once

#include "audio/fadeable_audio_playback.h"
#include "engine/scene/component.h"

namespace brinewick {

/// Plays one clip at a time on two sources, so that it can stop with a fade or cross to another clip without a gap.
/// Fades run on real time and hold whenever the sound does.
class CrossfadeableAudioPlayer : public Component, public IFadeableAudioContext {
 public:
  CrossfadeableAudioPlayer();

  /// Resumes instead when that clip is paused.
  void Play(AudioClip clip, int playbackPosition = 0);
  /// Takes over the clip that `other` is playing, in mid-sound.
  void ContinueFrom(CrossfadeableAudioPlayer& other);
  void Stop(float fadeOutDuration);
  /// Plays at once when nothing else does, and fades out when given no clip.
  void Crossfade(AudioClip clip, float crossfadeDuration, bool startAtCurrentClipPlaybackPosition);
  void Pause();
  void Unpause();

  bool IsPlaying() const { return _mainAudioSource.IsPlaying() || _fadeOutAudioSource.IsPlaying(); }
  bool IsStopping() const { return _fadeOutAudioSource.IsPlaying() && !_mainAudioSource.IsPlaying(); }
  bool IsOnPause() const { return _isOnPause; }
  AudioClip CurrentClip() const { return _mainAudioSource.Clip(); }

  int TimeSamples() const { return _mainAudioSource.TimeSamples(); }
  void SetTimeSamples(int position) { _mainAudioSource.SetTimeSamples(position); }
  float Volume() const override { return _volume; }
  void SetVolume(float volume);
  void SetOutput(MixerGroup output) { SetOnBoth(&AudioSource::SetOutput, output); }
  void SetLoop(bool loop) { SetOnBoth(&AudioSource::SetLoop, loop); }
  void SetMute(bool mute) { SetOnBoth(&AudioSource::SetMute, mute); }
  bool IgnoreListenerPause() const { return _mainAudioSource.IgnoreListenerPause(); }
  void SetIgnoreListenerPause(bool ignore) { SetOnBoth(&AudioSource::SetIgnoreListenerPause, ignore); }

  AudioSource& MainAudioSource() override { return _mainAudioSource; }
  AudioSource& FadeOutAudioSource() override { return _fadeOutAudioSource; }

 private:
  void Update() override;
  void OnDisable() override;
  void GivePlaybackControlTo(BaseFadeableAudioPlayback& playback) override;

  template <class T>
  void SetOnBoth(void (AudioSource::*set)(T), T value) {
    (_mainAudioSource.*set)(value);
    (_fadeOutAudioSource.*set)(value);
  }

  AudioSource _mainAudioSource;
  AudioSource _fadeOutAudioSource;
  float _volume = 1;
  bool _isOnPause = false;
  NormalAudioPlayback _normalAudioPlayback{*this};
  FadeOutStopAudioPlayback _fadeOutStopAudioPlayback{*this};
  CrossfadeAudioPlayback _crossfadeAudioPlayback{*this};
  BaseFadeableAudioPlayback* _currentPlayback = &_normalAudioPlayback;
};

}  // namespace brinewick
