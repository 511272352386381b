/*
 * Hands the background sound from one scene's player to the next. A new player creates its tracks
 * against those of the old one, which sounds on until the new one starts; then both layers take
 * over and the old node is destroyed.
 */
#include "audio/background_music_player.h"

#include "engine/scene/node.h"

namespace brinewick {

void BackgroundMusicPlayer::OnCreate() {
  BackgroundMusicPlayer* old = _instance;
  // A scene that was left before its first frame has yet to take over from the one before it.
  if (old) old->TakeOver();
  _oldInstanceToDestroy = old;
  _instance = this;

  Node& node = GetNode();
  node.KeepAcrossScenes();
  _music.Create(node.Add<CrossfadeableAudioPlayer>(), old ? &old->_music : nullptr);
  _ambient.Create(node.Add<CrossfadeableAudioPlayer>(), old ? &old->_ambient : nullptr);
}

// Runs at Start or when a still newer player is created, whichever comes first. A later call finds
// the handle empty and the tracks no longer waiting.
void BackgroundMusicPlayer::TakeOver() {
  BackgroundMusicPlayer* old = _oldInstanceToDestroy.Get();
  _oldInstanceToDestroy = {};
  _music.TakeOver(old ? &old->_music : nullptr);
  _ambient.TakeOver(old ? &old->_ambient : nullptr);
  if (old) old->GetNode().Destroy();
}

void BackgroundMusicPlayer::OnDestroy() {
  // A replaced player is destroyed after its successor has registered, and must not clear that
  // entry.
  if (_instance == this) _instance = nullptr;
}

void BackgroundMusicPlayer::Play() {
  PlayMusic(0);
  PlayAmbient(0);
}

void BackgroundMusicPlayer::Stop(float fadeOutDuration) {
  StopMusic(fadeOutDuration);
  StopAmbient(fadeOutDuration);
}

void BackgroundMusicPlayer::Crossfade(bool keepPosition, float duration) {
  CrossfadeMusic(duration, keepPosition);
  CrossfadeAmbient(duration, keepPosition);
}

void BackgroundMusicPlayer::Mute(bool mute) {
  MuteMusic(mute);
  MuteAmbient(mute);
}

}  // namespace brinewick
