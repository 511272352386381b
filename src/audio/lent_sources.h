#pragma once

#include <optional>
#include <vector>

#include "audio/audio_requestor_token.h"
#include "audio/audio_source_pool.h"
#include "audio/sfx_event.h"
#include "audio/volume_fade.h"

namespace brinewick {

/// A pool and the sounds now on loan from it. A sound's token and fade are part of its loan, so neither can reach the
/// next sound that the same source plays.
class LentSources {
 public:
  LentSources(SoundDevice& device, int initialAmount, int growAmount, int maxAmount)
      : _device(device), _pool(device, initialAmount, growAmount, maxAmount) {}

  AudioSourcePool& Pool() { return _pool; }

  /// Plays on a source that was borrowed from `Pool()`.
  void Play(AudioSource& source, const SFXEvent& event, bool loop, const AudioRequestorToken* token);
  void Stop(const AudioRequestorToken& token, float fadeSeconds);
  /// Fades out every sound on loan; while the listener is paused, one that the pause holds stops at once.
  void StopAudioSources(float fadeSeconds);
  void StepFades(float seconds);
  /// Gives the silent sources back to the pool.
  void ReturnUnusedBorrowedAudioSources();
  /// Undoes what the sound before set on a source.
  static void ResetAudioSourceSettings(AudioSource& source);

 private:
  struct Loan {
    AudioSource* source;
    std::optional<AudioRequestorToken> token;
    VolumeFade fade;
  };

  void Stop(Loan& loan, float fadeSeconds);

  SoundDevice& _device;
  AudioSourcePool _pool;
  std::vector<Loan> _loans;
};

}  // namespace brinewick
