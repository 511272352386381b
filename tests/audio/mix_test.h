#pragma once

#include <cmath>
#include <complex>
#include <numbers>

#include "audio/sfx_manager.h"
#include "support/engine_test.h"

namespace brinewick {

/// A pure tone of whole cycles a frame, so that its level can be read from one frame of a mix.
struct Tone {
  AudioClip clip;
  int hertz;
  float seconds;
};

inline constexpr Tone kLow{{"low"}, 300, 10};
inline constexpr Tone kMiddle{{"middle"}, 900, 10};
inline constexpr Tone kHigh{{"high"}, 1500, 10};
inline constexpr Tone kBlip{{"blip"}, 2100, 0.5f};

/// An engine whose sound is mixed into memory, with a sound manager and the tones above.
class MixTest : public EngineTest {
 protected:
  static constexpr float kTolerance = 0.03f;

  MixTest() {
    engine.reset();
    host.reset();
    host = std::make_unique<Host>(HostOptions{
        .dataDirectory = directory.Path(), .seed = 1, .manualTime = kStartTime, .soundOutput = SoundOutput::Loopback});
    engine = std::make_unique<Engine>();
    for (const Tone& tone : {kLow, kMiddle, kHigh, kBlip}) AddTone(tone);
    Calibrate();
    SFXManager::Create();
  }

  static SFXManager& Sfx() { return *SFXManager::Instance(); }

  /// How loud the tone was in the last frame: 1 for one source at full volume.
  float Level(const Tone& tone) const {
    const std::span<const float> output = host->sound.LastOutput();
    const std::size_t count = output.size() / 2;
    std::complex<double> sum;
    for (std::size_t i = 0; i < count; ++i) sum += std::polar(1.0, Phase(tone, i)) * double{output[2 * i]};
    return static_cast<float>(std::abs(sum) / count / _fullLevel);
  }

  /// Lets a change reach the mix and settle.
  void Settle() const { RunFrames(3); }

  void AddTone(const Tone& tone) const {
    // Quiet enough for a full pool of them to stay clear of the limiter.
    constexpr double kAmplitude = 800;
    std::vector<short> samples(static_cast<std::size_t>(tone.seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::lround(kAmplitude * std::sin(Phase(tone, i)));
    host->sound.AddClip(tone.clip, samples);
  }

 private:
  static double Phase(const Tone& tone, std::size_t sample) {
    return 2 * std::numbers::pi * tone.hertz * sample / kSampleRate;
  }

  void Calibrate() {
    AudioSource source(host->sound);
    source.PlayOneShot(kLow.clip, 1);
    Settle();
    _fullLevel = Level(kLow);
  }

  double _fullLevel = 1;
};

}  // namespace brinewick
