/*
 * Swaps the clip of the player's music track on enabling, remembers the old one, and crosses back
 * on disabling unless a scene load or quitting has begun.
 */
#include "audio/background_music_change_while_enabled.h"

#include "audio/background_music_player.h"

namespace brinewick {

void BackgroundMusicChangeWhileEnabled::OnEnable() {
  if (auto* screens = ScreenLoadManager::Instance()) screens->AddListener(this);
  _oldAudioClip = CrossfadeTo(_newMusicClip);
}

void BackgroundMusicChangeWhileEnabled::OnDisable() {
  if (_isAlive) CrossfadeTo(_oldAudioClip);
  if (auto* screens = ScreenLoadManager::Instance()) screens->RemoveListener(this);
}

AudioClip BackgroundMusicChangeWhileEnabled::CrossfadeTo(AudioClip clip) {
  BackgroundMusicPlayer* player = BackgroundMusicPlayer::Instance();
  if (!player) return {};
  BackgroundTrack& music = player->Music();
  const AudioClip replaced = music.Clip();
  // Set first, because the crossfade heads for whatever clip the track then holds.
  music.SetClip(clip);
  player->CrossfadeMusic(_maxCrossfadeDurationSeconds, _startAtCurrentPlaybackPosition);
  return replaced;
}

}  // namespace brinewick
