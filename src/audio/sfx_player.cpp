/*
 * Turns one sound event into manager calls, choosing loop, one-shot or regular playback from the
 * settings. Regular playbacks take their tokens from a ring, which bounds how many of them can
 * still be stopped. Disabling the component stops its loop and the ring's sounds, but not its
 * one-shots, which carry no token.
 */
#include "audio/sfx_player.h"

#include <algorithm>

#include "audio/sfx_manager.h"

namespace brinewick {

SFXPlayer::SFXPlayer(const SFXEvent& sfxEvent, const Settings& settings)
    : _sfxEvent(sfxEvent),
      _settings(settings),
      _regularPlayAudioRequestorTokens(
          std::vector<AudioRequestorToken>(std::max(0, settings.stoppableRegularPlaybacks))) {}

void SFXPlayer::Play() {
  SFXManager* manager = SFXManager::Instance();
  if (!manager) return;
  if (_settings.loop) return manager->Loop(&_sfxEvent, &_loopAudioRequestorToken);
  if (_settings.usePlayOneShotInsteadOfPlay) return manager->PlayOneShot(&_sfxEvent);
  if (_regularPlayAudioRequestorTokens.IsEmpty()) return manager->Play(&_sfxEvent);
  // With three slots, the fourth sound gets the first one's token again, and the manager fades out
  // the first sound when it plays the fourth.
  const AudioRequestorToken token = _regularPlayAudioRequestorTokens.MoveToNext();
  manager->Play(&_sfxEvent, &token);
}

void SFXPlayer::StopCurrentLoop() {
  if (SFXManager* manager = SFXManager::Instance()) manager->Stop(&_loopAudioRequestorToken);
}

void SFXPlayer::StopAllRegularPlaybacks() {
  SFXManager* manager = SFXManager::Instance();
  if (!manager) return;
  // As many moves as there are slots bring the ring back to where it stood, so the next sound
  // still takes over the oldest token.
  for (int i = 0; i < _regularPlayAudioRequestorTokens.Size(); ++i) {
    const AudioRequestorToken token = _regularPlayAudioRequestorTokens.MoveToNext();
    manager->Stop(&token);
  }
}

void SFXPlayer::StopAllSFX() {
  if (SFXManager* manager = SFXManager::Instance()) manager->StopAllSFX();
}

void SFXPlayer::OnEnable() {
  if (_settings.playOnEnable) Play();
}

void SFXPlayer::OnDisable() {
  StopCurrentLoop();
  StopAllRegularPlaybacks();
}

}  // namespace brinewick
