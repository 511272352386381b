/*
 * Plays one main clip and any number of overlapping one-shots for a source. Each playback either
 * has a mixer voice, which keeps its own position, or has none and is moved along silently by
 * `Advance`. `Begin` attaches the clip's data, `Sound` starts a voice or updates the one there is,
 * and `End` releases it and blanks the playback. `Activate` enters the source in the device's
 * active list, which the destructor leaves again.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sound/sound_device.h"

namespace brinewick {

AudioSource::~AudioSource() {
  Stop();
  // The device's list holds plain pointers, so the source must take itself out.
  std::erase(_device._activeSources, this);
}

void AudioSource::SetClip(AudioClip clip) {
  End(_main);
  _clip = clip;
}

int AudioSource::TimeSamples() const {
  // `_main.position` is only counted while there is no voice; otherwise the mixer knows better.
  return _main.voice ? _device._mixer->Position(_main.voice) : static_cast<int>(_main.position);
}

void AudioSource::SetTimeSamples(int position) {
  // A voice takes its position only when it starts, so the old one is released and `Sound` starts
  // another. A position outside the clip, its length included, becomes 0.
  ReleaseVoice(_main);
  _main.position = position > 0 && position < _device.Length(_clip) ? position : 0;
  Sound(_main);
}

void AudioSource::SetVolume(float volume) { Change(_volume, std::clamp(volume, 0.0f, 1.0f)); }

void AudioSource::Play() {
  // A playback under way is cleared and starts over. With none, a position set earlier by
  // `SetTimeSamples` is kept and playing starts there.
  if (_main.data) End(_main);
  if (_clip) Begin(_main, _clip);
}

void AudioSource::ContinueFrom(AudioSource& other) {
  SetClip(other._clip);
  // The voice moves over with the playback, so the sound is not interrupted. Emptying the other
  // source leaves one owner to release it.
  _main = std::exchange(other._main, {});
  Activate();
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
  if (!clip) return;
  Playback playback{.volumeScale = volumeScale};
  Begin(playback, clip);
  // `Begin` blanks the playback when the file is late, and then there is nothing to keep.
  if (playback.data) _oneShots.push_back(playback);
}

void AudioSource::Stop() {
  End(_main);
  for (Playback& oneShot : _oneShots) End(oneShot);
  _oneShots.clear();
  _paused = false;
}

Mixer::Settings AudioSource::SettingsOf(const Playback& playback) const {
  return {.gain = _mute ? 0 : _volume * playback.volumeScale * _device.GroupVolume(_output),
          .pitch = _pitch,
          .loop = _loop && &playback == &_main,
          .held = _paused || _device._suspended || (_device._listenerPause && !_ignoreListenerPause)};
}

void AudioSource::Activate() {
  auto& active = _device._activeSources;
  if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
  UnPause();
}

void AudioSource::Begin(Playback& playback, AudioClip clip) {
  playback.data = &_device._clips.Find(clip);
  // A sound whose file has not come is silent, never late: an effect is not heard at all, a loop begins once it is.
  if (playback.data->late && !(_loop && &playback == &_main)) {
    playback = {};
    return;
  }
  Activate();
  Sound(playback);
}

void AudioSource::Sound(Playback& playback) {
  // Without a mixer no voice starts, yet `Advance` still counts the time, so clips end when they
  // should.
  if (!playback.data || !_device._mixer) return;
  const Mixer::Settings settings = SettingsOf(playback);
  if (playback.voice) return _device._mixer->Apply(playback.voice, settings);
  // No voice is started while held; `Refresh` or a later `Advance` tries again.
  if (settings.held) return;
  ClipData& data = *playback.data;
  if (data.late) return;
  const auto position = static_cast<int>(playback.position);
  if (data.Streamed()) {
    playback.voice = _device._mixer->StartStream(data.file, data.length, position, settings);
  } else if (const BufferId buffer = _device.BufferOf(data)) {
    playback.voice = _device._mixer->Start(buffer, position, settings);
  }
}

void AudioSource::ReleaseVoice(Playback& playback) {
  if (playback.voice) _device._mixer->Release(playback.voice);
  playback.voice = 0;
}

void AudioSource::End(Playback& playback) {
  ReleaseVoice(playback);
  playback = {};
}

void AudioSource::Advance(Playback& playback, double seconds) {
  if (!playback.data) return;
  if (playback.voice) {
    // A playback with a voice needs no counting, only a check for its end.
    if (_device._mixer->HasEnded(playback.voice)) End(playback);
    return;
  }
  const Mixer::Settings settings = SettingsOf(playback);
  if (settings.held) return;
  // As when it began: a loop waits for its file, anything else ends unheard.
  if (playback.data->late) {
    if (!settings.loop) End(playback);
    return;
  }
  // Half a second at pitch 2 is 0.5 * 44100 * 2 = 44100 samples.
  playback.position += seconds * kSampleRate * _pitch;
  if (playback.position >= playback.data->length) {
    if (!settings.loop) return End(playback);
    // The overshoot is kept: in a loop of 1000 samples, position 1200 becomes 200.
    playback.position = std::fmod(playback.position, playback.data->length);
  }
  // Tries for a voice from the position reached, so a sound that was held or had no buffer joins
  // in where it would be by now.
  Sound(playback);
}

bool AudioSource::Advance(double seconds) {
  Advance(_main, seconds);
  for (Playback& oneShot : _oneShots) Advance(oneShot, seconds);
  // `End` only blanks a one-shot, so the finished ones are removed here, after the loop over them.
  std::erase_if(_oneShots, [](const Playback& oneShot) { return !oneShot.data; });
  return HasPlayback();
}

void AudioSource::Refresh() {
  Sound(_main);
  for (Playback& oneShot : _oneShots) Sound(oneShot);
}

}  // namespace brinewick
