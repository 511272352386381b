#pragma once

#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"
#include "foundation/screen_load/screen_load_manager.h"

namespace brinewick {

/// Puts other music in the place of the scene's for as long as it is enabled.
class BackgroundMusicChangeWhileEnabled : public Component, public IScreenLoadManagerListener {
 public:
  explicit BackgroundMusicChangeWhileEnabled(AudioClip newMusicClip, float maxCrossfadeDurationSeconds = 1,
                                             bool startAtCurrentPlaybackPosition = true)
      : _newMusicClip(newMusicClip),
        _maxCrossfadeDurationSeconds(maxCrossfadeDurationSeconds),
        _startAtCurrentPlaybackPosition(startAtCurrentPlaybackPosition) {}

  void OnSceneLoadStart() override { _isAlive = false; }
  void OnSceneLoadCompleted(const Extras&) override {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { _isAlive = false; }
  /// Returns the clip that was replaced.
  AudioClip CrossfadeTo(AudioClip clip);

  AudioClip _newMusicClip;
  float _maxCrossfadeDurationSeconds;
  bool _startAtCurrentPlaybackPosition;
  AudioClip _oldAudioClip;
  /// Cleared when the scene is on its way out, so that leaving does not bring the old music back.
  bool _isAlive = true;
};

}  // namespace brinewick
