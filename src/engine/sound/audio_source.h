#pragma once

#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/mixer.h"

namespace brinewick {

class SoundDevice;
struct ClipData;

/// Plays one clip that can be looped, paused and moved about in, and any number of one-shots over it.
class AudioSource {
 public:
  explicit AudioSource(SoundDevice& device) : _device(device) {}
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  AudioClip Clip() const { return _clip; }
  /// Ends the playback of the present clip and rewinds. One-shots go on.
  void SetClip(AudioClip clip);

  int TimeSamples() const;
  /// Moves the playback, or says where the next one begins. A position outside the clip means its beginning.
  void SetTimeSamples(int position);

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  void SetPitch(float pitch) { Change(_pitch, pitch); }
  void SetLoop(bool loop) { Change(_loop, loop); }
  void SetMute(bool mute) { Change(_mute, mute); }
  void SetOutput(MixerGroup output) { Change(_output, output); }
  bool IgnoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore) { Change(_ignoreListenerPause, ignore); }

  /// Plays the clip from its position, or from its beginning when it was already under way.
  void Play();
  /// Takes over the clip that `other` is playing, without the break that stopping and starting would make.
  void ContinueFrom(AudioSource& other);
  void PlayOneShot(AudioClip clip, float volumeScale);
  /// Ends everything the source plays and rewinds.
  void Stop();
  void Pause() { Change(_paused, true); }
  void UnPause() { Change(_paused, false); }
  /// False while paused, but true while only the listener holds it.
  bool IsPlaying() const { return !_paused && HasPlayback(); }

 private:
  friend class SoundDevice;

  /// One run through a clip. It has a voice while it can be heard, and otherwise only keeps time.
  struct Playback {
    ClipData* data = nullptr;
    double position = 0;
    float volumeScale = 1;
    VoiceId voice = 0;
  };

  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    Refresh();
  }

  bool HasPlayback() const { return _main.data || !_oneShots.empty(); }
  Mixer::Settings SettingsOf(const Playback& playback) const;
  void Activate();
  void Begin(Playback& playback, AudioClip clip);
  void Sound(Playback& playback);
  void ReleaseVoice(Playback& playback);
  void End(Playback& playback);
  void Advance(Playback& playback, double seconds);
  /// Returns whether anything is left to play.
  bool Advance(double seconds);
  void Refresh();

  SoundDevice& _device;
  AudioClip _clip;
  Playback _main;
  std::vector<Playback> _oneShots;
  MixerGroup _output = MixerGroup::None;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _paused = false;
  bool _ignoreListenerPause = false;
};

}  // namespace brinewick
