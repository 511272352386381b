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

void BackgroundMusicPlayer::TakeOver() {
  BackgroundMusicPlayer* old = _oldInstanceToDestroy.Get();
  _oldInstanceToDestroy = {};
  _music.TakeOver(old ? &old->_music : nullptr);
  _ambient.TakeOver(old ? &old->_ambient : nullptr);
  if (old) old->GetNode().Destroy();
}

void BackgroundMusicPlayer::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void BackgroundMusicPlayer::Play() {
  _music.Play();
  _ambient.Play();
}

void BackgroundMusicPlayer::Stop(float fadeOutDuration) {
  _music.Stop(fadeOutDuration);
  _ambient.Stop(fadeOutDuration);
}

void BackgroundMusicPlayer::Crossfade(bool keepPosition, float duration) {
  _music.Crossfade(keepPosition, duration);
  _ambient.Crossfade(keepPosition, duration);
}

void BackgroundMusicPlayer::Mute(bool mute) {
  _music.Mute(mute);
  _ambient.Mute(mute);
}

}  // namespace brinewick
