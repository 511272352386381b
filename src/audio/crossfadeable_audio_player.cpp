/*
 * Turns requests into work for one of three playbacks, of which the current one has its fades
 * stepped in Update. Clips start on the main source, and one that is fading out moves to the other
 * source, so that both can sound at once. Changing playback first ends the fades of the one
 * before.
 */
#include "audio/crossfadeable_audio_player.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/time/time.h"

namespace brinewick {

CrossfadeableAudioPlayer::CrossfadeableAudioPlayer()
    : _mainAudioSource(Host::Get().sound), _fadeOutAudioSource(Host::Get().sound) {}

void CrossfadeableAudioPlayer::Play(AudioClip clip, int playbackPosition) {
  // Resuming leaves the position alone, so `playbackPosition` has no effect here.
  if (_isOnPause && clip == CurrentClip()) return Unpause();
  _normalAudioPlayback.RequestExecution(clip, playbackPosition);
}

void CrossfadeableAudioPlayer::ContinueFrom(CrossfadeableAudioPlayer& other) {
  GivePlaybackControlTo(_normalAudioPlayback);
  _mainAudioSource.SetVolume(_volume);
  _mainAudioSource.ContinueFrom(other._mainAudioSource);
}

void CrossfadeableAudioPlayer::Stop(float fadeOutDuration) {
  _fadeOutStopAudioPlayback.RequestExecution(fadeOutDuration);
}

void CrossfadeableAudioPlayer::Crossfade(AudioClip clip, float crossfadeDuration,
                                         bool startAtCurrentClipPlaybackPosition) {
  if (!clip) return Stop(crossfadeDuration);
  // With the main source silent there is no position to carry over, so the clip starts at 0
  // whatever the last argument says.
  if (!_mainAudioSource.IsPlaying()) return Play(clip);
  _crossfadeAudioPlayback.RequestExecution(clip, crossfadeDuration, startAtCurrentClipPlaybackPosition);
}

void CrossfadeableAudioPlayer::Pause() {
  if (!IsPlaying()) return;
  _isOnPause = true;
  _mainAudioSource.Pause();
  _fadeOutAudioSource.Pause();
}

void CrossfadeableAudioPlayer::Unpause() {
  _mainAudioSource.UnPause();
  _fadeOutAudioSource.UnPause();
  _isOnPause = false;
}

void CrossfadeableAudioPlayer::SetVolume(float volume) {
  if (volume == _volume) return;
  _volume = std::clamp(volume, 0.0f, 1.0f);
  // This cancels a fade-in, which was heading for the old volume; the main source then gets the
  // new one at once.
  _currentPlayback->OnVolumeChange(_volume);
  _mainAudioSource.SetVolume(_volume);
}

void CrossfadeableAudioPlayer::Update() {
  // A fade that ran on while its sound was held could be over before the sound came back.
  const bool isHeld = _isOnPause || (Host::Get().sound.ListenerPause() && !IgnoreListenerPause());
  if (!isHeld) _currentPlayback->StepFades(Time::RealDelta());
}

void CrossfadeableAudioPlayer::OnDisable() {
  GivePlaybackControlTo(_normalAudioPlayback);
  _mainAudioSource.Stop();
}

void CrossfadeableAudioPlayer::GivePlaybackControlTo(BaseFadeableAudioPlayback& playback) {
  _isOnPause = false;
  // Runs even when `playback` is already the current one, so a second crossfade does not start on
  // top of the first one's fades.
  _currentPlayback->OnControlLost();
  _currentPlayback = &playback;
}

}  // namespace brinewick
