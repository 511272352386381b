/*
 * Works out a constant rate from the distance and the time when a fade begins, then moves the
 * volume by rate times elapsed seconds on each step, until the rest of the way fits in one stride
 * and Finish sets the exact target.
 */
#include "audio/volume_fade.h"

#include <cmath>

#include "engine/sound/audio_source.h"

namespace brinewick {
namespace {

constexpr float kInaudibleDifference = 1e-4f;

}  // namespace

void VolumeFade::Start(AudioSource& source, float finalVolume, float seconds) {
  _stopsSource = false;
  Begin(source, finalVolume, seconds);
}

void VolumeFade::StartFadeOut(AudioSource& source, float seconds) {
  _stopsSource = true;
  Begin(source, 0, seconds);
}

void VolumeFade::Begin(AudioSource& source, float finalVolume, float seconds) {
  _source = &source;
  _finalVolume = finalVolume;
  if (seconds <= 0) return Finish();
  // Going from volume 1 to 0 in 2 seconds gives 0.5, so a step of 0.1 seconds moves 0.05.
  _ratePerSecond = std::abs(source.Volume() - finalVolume) / seconds;
  Step(0);
}

void VolumeFade::Step(float seconds) {
  if (!_source) return;
  const float way = _finalVolume - _source->Volume();
  const float stride = _ratePerSecond * seconds;
  if (std::abs(way) <= stride + kInaudibleDifference) return Finish();
  _source->SetVolume(_source->Volume() + std::copysign(stride, way));
}

void VolumeFade::Finish() {
  if (!_source) return;
  _source->SetVolume(_finalVolume);
  if (_stopsSource) {
    _source->Stop();
    _source->SetClip({});
  }
  Cancel();
}

}  // namespace brinewick
