#pragma once

#include "audio/crossfadeable_audio_player.h"

namespace brinewick {

/// The lengths, in real time, of the stops and crossfades that do not give their own.
struct SharedAudioSettings {
  static constexpr float MaxFadeOutDurationSeconds = 1;
  static constexpr float MaxCrossfadeDurationSeconds = 3;
};

/// One looping layer of a scene's background, its music or its ambience, which can take over from that of the scene
/// before.
class BackgroundTrack {
 public:
  struct Settings {
    AudioClip clip;
    float volume = 1;
    bool ignoreListenerPause = true;
    bool playsAtCreation = true;
  };

  /// Music is taken over only while it plays; ambience also when it was stopped.
  BackgroundTrack(const Settings& settings, MixerGroup output, bool inheritsStoppedClip)
      : _settings(settings), _output(output), _inheritsStoppedClip(inheritsStoppedClip) {}

  /// Starts sounding on `player`, or, given a previous track, decides how to take over from it.
  void Create(CrossfadeableAudioPlayer& player, const BackgroundTrack* previous);
  /// Carries on from where the previous track has got to, silences it, and sets out for this track's own clip.
  void TakeOver(BackgroundTrack* previous);

  AudioClip Clip() const { return _settings.clip; }
  /// Heard at the next play or crossfade.
  void SetClip(AudioClip clip) { _settings.clip = clip; }
  float Volume() const { return _settings.volume; }
  void SetVolume(float volume);
  MixerGroup Output() const { return _output; }
  void SetOutput(MixerGroup output);
  bool PlaysAtCreation() const { return _settings.playsAtCreation; }
  bool IsPlaying() const { return _player && _player->IsPlaying(); }
  bool IsStopping() const { return _player && _player->IsStopping(); }

  void Play(int playbackPosition = 0);
  void Stop(float fadeOutDuration = SharedAudioSettings::MaxFadeOutDurationSeconds);
  void Crossfade(bool keepPosition, float duration = SharedAudioSettings::MaxCrossfadeDurationSeconds);
  void Mute(bool mute) { _player->SetMute(mute); }

 private:
  /// What is left to do at the take-over.
  enum class Plan { Nothing, Play, Stop, Crossfade };

  Plan PlanTakeOver(const BackgroundTrack& previous) const;
  void Inherit(BackgroundTrack& previous, AudioClip clip);

  Settings _settings;
  MixerGroup _output;
  bool _inheritsStoppedClip;
  CrossfadeableAudioPlayer* _player = nullptr;
  Plan _plan = Plan::Nothing;
  bool _awaitsTakeOver = false;
};

}  // namespace brinewick
