#pragma once

#include <optional>
#include <vector>

#include "audio/lent_sources.h"
#include "engine/scene/component.h"
#include "foundation/screen_load/screen_load_manager.h"

namespace brinewick {

/// The one player of the game's sound effects. It outlives the scenes, and silences its sounds when one is left.
class SFXManager : public Component, public IScreenLoadManagerListener {
 public:
  static constexpr float MAX_FADE_OUT_DURATION_SECONDS = 0.1f;

  /// Makes the manager, once, at start-up and after the screen load manager.
  static SFXManager& Create();
  /// None before `Create` and after the end.
  static SFXManager* Instance() { return _instance; }

  SFXManager();

  /// An event of a playback group waits until late in the frame. A token's earlier sound is faded out.
  void Play(const SFXEvent* sfxEvent, const AudioRequestorToken* token = nullptr);
  /// Uses only the event's clip and volume.
  void PlayOneShot(const SFXEvent* sfxEvent);
  void Loop(const SFXEvent* sfxEvent, const AudioRequestorToken* token);
  void Stop(const AudioRequestorToken* token);
  void StopAllSFX();

  void OnSceneLoadStart() override;
  void OnSceneLoadCompleted(const Extras&) override {}

 private:
  /// The request that is winning in its playback group.
  struct PendingSFX {
    const SFXEvent* sfxEvent;
    std::optional<AudioRequestorToken> token;
  };

  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void RequestAddToPendingGroupedSFXEvents(const SFXEvent& candidate, const AudioRequestorToken* token);
  void PlaySFXNow(LentSources& sources, const SFXEvent& sfxEvent, const AudioRequestorToken* token);
  /// Every so often of real time, gives the silent sources back to their pools.
  void ScheduledBorrowedObjectsReturn(float seconds);
  void ReturnAllUnusedBorrowedAudioSources();

  static inline SFXManager* _instance = nullptr;

  LentSources _regular;
  LentSources _loops;
  AudioSource _playOneShotAudioSource;
  VolumeFade _oneShotFade;
  std::vector<PendingSFX> _pendingGroupedSFXEvents;
  float _secondsSinceCleanUp = 0;
};

}  // namespace brinewick
