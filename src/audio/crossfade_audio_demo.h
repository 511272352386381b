/*
 * Passes calls and public settings on to the CrossfadeableAudioPlayer of the same node, which must
 * be there before this component is created, since the pointer is fetched only then. Start sets
 * volume, looping and output before it plays the default clip.
 */
#pragma once

#include <cmath>

#include "audio/crossfadeable_audio_player.h"
#include "engine/scene/node.h"

namespace brinewick {

/// Lets a designer try two clips against each other on the crossfadeable player of its node.
class CrossfadeAudioDemo : public Component {
 public:
  void Play() { _player->Play(DefaultClip); }
  void Pause() { _player->Pause(); }
  void Unpause() { _player->Unpause(); }
  // The sign of a duration is dropped, so -2 fades for 2 seconds.
  void Stop() { _player->Stop(std::abs(FadeOutDuration)); }
  void Mute(bool mute) { _player->SetMute(mute); }
  void Crossfade() { _player->Crossfade(TransitionClip, std::abs(CrossfadeDuration), StartAtCurrentClipTimeSample); }
  void ChangeVolume(float volume) { _player->SetVolume(volume); }

  AudioClip DefaultClip;
  AudioClip TransitionClip;
  // Read once, in Start, so a later change does not reach the player.
  MixerGroup Output = MixerGroup::Music;
  float FadeOutDuration = 1;
  float CrossfadeDuration = 1;
  bool PlayOnStart = true;
  bool StartAtCurrentClipTimeSample = false;

 private:
  void OnCreate() override { _player = GetNode().Get<CrossfadeableAudioPlayer>(); }
  void OnDisable() override { _player->Stop(0); }

  void Start() override {
    _player->SetVolume(1);
    _player->SetLoop(true);
    _player->SetOutput(Output);
    if (PlayOnStart) Play();
  }

  CrossfadeableAudioPlayer* _player = nullptr;
};

}  // namespace brinewick
