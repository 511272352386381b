/*
 * Carries out the three ways to change what is heard: play at once, fade out to a stop, or cross
 * to another clip. A request that is ignored returns before taking control, so fades under way go
 * on. The others take control first and then work on the context's two sources.
 */
#include "audio/fadeable_audio_playback.h"

#include <algorithm>

#include "engine/log.h"

namespace brinewick {
namespace {

void PlayFrom(AudioSource& source, AudioClip clip, int position, float volume) {
  source.SetClip(clip);
  source.SetTimeSamples(position);
  source.SetVolume(volume);
  source.Play();
}

void LogNothingToFadeOut() { Log::Info("Nothing to fade out. Ignoring execute request"); }

}  // namespace

void BaseFadeableAudioPlayback::StepFades(float seconds) {
  _fadeIn.Step(seconds);
  _fadeOut.Step(seconds);
}

void BaseFadeableAudioPlayback::OnControlLost() {
  _fadeIn.Cancel();
  _fadeOut.Finish();
}

void BaseFadeableAudioPlayback::OnVolumeChange(float newVolume) {
  _fadeIn.Cancel();
  AudioSource& fading = _context.FadeOutAudioSource();
  // A change of volume can lower a fading clip but not raise it: at 0.5 it stays there for a new
  // volume of 0.8, and drops for one of 0.2.
  if (_fadeOut.IsRunning()) fading.SetVolume(std::min(newVolume, fading.Volume()));
}

void BaseFadeableAudioPlayback::FadeOutMainClip(float seconds) {
  AudioSource& main = _context.MainAudioSource();
  if (main.IsPlaying() && seconds > 0) {
    AudioSource& fading = _context.FadeOutAudioSource();
    // The fade begins at the volume the main source has now, which during a fade-in may be below
    // the context's.
    fading.SetVolume(main.Volume());
    fading.ContinueFrom(main);
    _fadeOut.StartFadeOut(fading, seconds);
  }
  main.Stop();
}

void NormalAudioPlayback::RequestExecution(AudioClip clip, int playbackPosition) {
  TakePlaybackControl();
  PlayFrom(_context.MainAudioSource(), clip, playbackPosition, _context.Volume());
}

void FadeOutStopAudioPlayback::RequestExecution(float fadeDuration) {
  // The fade under way ends in silence anyway.
  if (_fadeOut.IsRunning()) {
    return Log::Info("There is an ongoing fade out for this clip right now. Ignoring execute request.");
  }
  if (!_context.MainAudioSource().Clip()) return LogNothingToFadeOut();
  TakePlaybackControl();
  FadeOutMainClip(fadeDuration);
}

void CrossfadeAudioPlayback::RequestExecution(AudioClip clip, float duration, bool startAtCurrentClipPlaybackPosition) {
  AudioSource& main = _context.MainAudioSource();
  // During a crossfade the main source already holds the new clip, so asking for it again would
  // only restart it.
  if (_fadeOut.IsRunning() && main.Clip() == clip) {
    return Log::Info("There is an ongoing crossfade for current main clip right now. Ignoring execute request.");
  }
  if (!main.IsPlaying()) return Log::Info("Main audio is not playing. Ignoring execute request");
  if (!main.Clip()) return LogNothingToFadeOut();

  TakePlaybackControl();
  // Read before FadeOutMainClip, which stops the main source.
  const int position = startAtCurrentClipPlaybackPosition ? main.TimeSamples() : 0;
  FadeOutMainClip(duration);
  PlayFrom(main, clip, position, 0);
  // The new clip started at volume 0. With a context volume of 0.8 and a duration of 3, it rises
  // to 0.8 in the 3 seconds the old one takes to fade.
  _fadeIn.Start(main, _context.Volume(), duration);
}

}  // namespace brinewick
