/*
 * Drives the player of one layer, and puts off its work while a previous track is still to be
 * taken over. Create then only draws up a plan, Play, Stop and Crossfade replace it, and TakeOver
 * carries it out. At other times these requests go straight to the player, so Create must have run
 * first.
 */
#include "audio/background_track.h"

#include <algorithm>

namespace brinewick {

void BackgroundTrack::Create(CrossfadeableAudioPlayer& player, const BackgroundTrack* previous) {
  _player = &player;
  player.SetOutput(_output);
  player.SetVolume(_settings.volume);
  player.SetIgnoreListenerPause(_settings.ignoreListenerPause);
  player.SetLoop(true);

  // The previous track is heard alone while the scene is being built; a second copy would sound as an echo.
  _awaitsTakeOver = previous != nullptr;
  if (previous) {
    _plan = PlanTakeOver(*previous);
  } else if (_settings.playsAtCreation) {
    Play();
  }
}

BackgroundTrack::Plan BackgroundTrack::PlanTakeOver(const BackgroundTrack& previous) const {
  const bool wantsSilence = !_settings.playsAtCreation || !_settings.clip;
  if (wantsSilence && previous.IsPlaying()) return Plan::Stop;
  // Different clips lead to a crossfade if the old one is sounding. From a stopped one only a
  // track that inherits stopped clips crosses; another falls through to the last line.
  if (Clip() != previous.Clip() && (previous.IsPlaying() || _inheritsStoppedClip)) return Plan::Crossfade;
  return _settings.playsAtCreation ? Plan::Play : Plan::Nothing;
}

void BackgroundTrack::TakeOver(BackgroundTrack* previous) {
  if (!_awaitsTakeOver) return;
  // Cleared first, or the Play, Stop and Crossfade below would only rewrite the plan.
  _awaitsTakeOver = false;

  if (previous) {
    // Stop and Crossfade need the old clip on this player first, to have something to fade from.
    // Play asks for the track's own clip, which goes on unbroken if it is the one sounding.
    if (_plan != Plan::Nothing) Inherit(*previous, _plan == Plan::Play ? Clip() : previous->Clip());
    previous->Stop(0);
  } else if (_plan == Plan::Play) {
    Play();
  }
  if (_plan == Plan::Stop) Stop();
  if (_plan == Plan::Crossfade) Crossfade(/*keepPosition=*/false);
}

void BackgroundTrack::Inherit(BackgroundTrack& previous, AudioClip clip) {
  CrossfadeableAudioPlayer& other = *previous._player;
  if (other.MainAudioSource().IsPlaying() && other.CurrentClip() == clip) {
    _player->ContinueFrom(other);
  } else {
    _player->Play(clip, other.TimeSamples());
  }
}

void BackgroundTrack::SetVolume(float volume) {
  _settings.volume = std::clamp(volume, 0.0f, 1.0f);
  if (_player) _player->SetVolume(_settings.volume);
}

void BackgroundTrack::SetOutput(MixerGroup output) {
  _output = output;
  if (_player) _player->SetOutput(output);
}

void BackgroundTrack::Play(int playbackPosition) {
  // Only the last request before the take-over counts, and its position is not kept.
  if (_awaitsTakeOver) {
    _plan = Plan::Play;
  } else {
    _player->Play(Clip(), playbackPosition);
  }
}

void BackgroundTrack::Stop(float fadeOutDuration) {
  if (_awaitsTakeOver) {
    _plan = Plan::Stop;
  } else {
    _player->Stop(fadeOutDuration);
  }
}

void BackgroundTrack::Crossfade(bool keepPosition, float duration) {
  if (_awaitsTakeOver) {
    _plan = Plan::Crossfade;
  } else {
    _player->Crossfade(Clip(), duration, keepPosition);
  }
}

}  // namespace brinewick
