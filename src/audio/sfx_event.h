#pragma once

#include <vector>

#include "engine/sound/audio_clip.h"
#include "foundation/sound/sfx_event.h"
#include "foundation/utils/ranged_float.h"

namespace brinewick {

/// Of the effects of one group that are asked for in a frame, only one plays. A group is known by its address.
struct SFXPlaybackGroup {};

/// Where an effect goes and what it competes with.
struct SFXRouting {
  MixerGroup output = MixerGroup::Effects;
  const SFXPlaybackGroup* group = nullptr;
  /// The highest in a group wins; among equals, the first.
  int priority = 0;
  bool ignoreListenerPause = false;
};

/// Says what one effect sounds like.
class SFXEvent : public ISFXEvent {
 public:
  explicit SFXEvent(const SFXRouting& routing) : _routing(routing) {}

  void Play() const final;
  void PlayOneShot() const final;

  /// These three may be drawn anew at every call.
  virtual AudioClip Clip() const = 0;
  virtual float Volume() const = 0;
  virtual float Pitch() const = 0;

  MixerGroup Output() const { return _routing.output; }
  const SFXPlaybackGroup* PlaybackGroup() const { return _routing.group; }
  int SFXPlaybackGroupPriority() const { return _routing.priority; }
  bool IgnoreListenerPause() const { return _routing.ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore) { _routing.ignoreListenerPause = ignore; }

 private:
  SFXRouting _routing;
};

/// An effect that always sounds the same.
class SimpleSFXEvent final : public SFXEvent {
 public:
  explicit SimpleSFXEvent(AudioClip clip, float volume = 1, float pitch = 1, const SFXRouting& routing = {})
      : SFXEvent(routing), _clip(clip), _volume(volume), _pitch(pitch) {}

  AudioClip Clip() const override { return _clip; }
  float Volume() const override { return _volume; }
  float Pitch() const override { return _pitch; }

 private:
  AudioClip _clip;
  float _volume;
  float _pitch;
};

/// An effect whose clip, volume and pitch are drawn each time, so that it bears repeating.
class RandomSFXEvent final : public SFXEvent {
 public:
  RandomSFXEvent(std::vector<AudioClip> clips, RangedFloat volume, RangedFloat pitch, const SFXRouting& routing = {})
      : SFXEvent(routing), _clips(std::move(clips)), _volume(volume), _pitch(pitch) {}

  AudioClip Clip() const override;
  float Volume() const override { return _volume.RandomValInRange(); }
  float Pitch() const override { return _pitch.RandomValInRange(); }

 private:
  std::vector<AudioClip> _clips;
  RangedFloat _volume;
  RangedFloat _pitch;
};

}  // namespace brinewick
