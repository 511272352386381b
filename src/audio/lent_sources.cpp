/*
 * Keeps a list of loans, each tying a pooled source to the token and fade of the sound it plays.
 * Playing adds a loan and stopping only starts a fade or silences the source. The loan ends later,
 * when a sweep finds the source no longer playing and hands it back to the pool.
 */
#include "audio/lent_sources.h"

#include "engine/sound/sound_device.h"

namespace brinewick {

void LentSources::Play(AudioSource& source, const SFXEvent& event, bool loop, const AudioRequestorToken* token) {
  _loans.push_back({&source, token ? std::optional(*token) : std::nullopt});
  ResetAudioSourceSettings(source);
  source.SetOutput(event.Output());
  source.SetLoop(loop);
  source.SetClip(event.Clip());
  source.SetVolume(event.Volume());
  source.SetPitch(event.Pitch());
  source.SetIgnoreListenerPause(event.IgnoreListenerPause());
  source.Play();
}

void LentSources::Stop(const AudioRequestorToken& token, float fadeSeconds) {
  for (Loan& loan : _loans) {
    if (loan.token == token) Stop(loan, fadeSeconds);
  }
}

void LentSources::StopAudioSources(float fadeSeconds) {
  for (Loan& loan : _loans) Stop(loan, fadeSeconds);
}

void LentSources::Stop(Loan& loan, float fadeSeconds) {
  // Without its token the dying sound can't be matched again, so the requestor is free to use the
  // token for its next sound.
  loan.token.reset();
  const bool isHeld = _device.ListenerPause() && !loan.source->IgnoreListenerPause();
  if (isHeld) {
    loan.source->Stop();
  } else if (!loan.fade.IsRunning()) {
    loan.fade.StartFadeOut(*loan.source, fadeSeconds);
  }
}

void LentSources::StepFades(float seconds) {
  for (Loan& loan : _loans) loan.fade.Step(seconds);
}

void LentSources::ReturnUnusedBorrowedAudioSources() {
  // The predicate also does the handing back, once for each silent loan as it is erased.
  std::erase_if(_loans, [this](const Loan& loan) {
    if (loan.source->IsPlaying()) return false;
    loan.source->SetClip({});
    _pool.ReturnObject(loan.source);
    return true;
  });
}

void LentSources::ResetAudioSourceSettings(AudioSource& source) {
  source.SetOutput(MixerGroup::None);
  source.SetTimeSamples(0);
  source.SetClip({});
  source.SetPitch(1);
  source.SetLoop(false);
  source.SetVolume(1);
  source.SetIgnoreListenerPause(false);
}

}  // namespace brinewick
