#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "audio/music.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/vorbis.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The music played through a loopback device, frame by frame, against the same file decoded whole.
class StreamingTest : public testing::Test {
 protected:
  /// Runs frames and keeps what they mixed.
  void Play(double seconds) {
    for (double played = 0; played < seconds; played += kFrame) {
      device.Advance(kFrame);
      heard.insert(heard.end(), device.LastOutput().begin(), device.LastOutput().end());
    }
  }

  /// The largest difference between what was heard and the tune from `start` on, as often as it was repeated.
  float LargestErrorFrom(const Pcm& tune, std::size_t start) const {
    const std::size_t length = tune.samples.size() / 2;
    float largest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const std::size_t sample = (start + i / 2) % length;
      const float expected = static_cast<float>(tune.samples[2 * sample + i % 2]) / 32768;
      largest = std::max(largest, std::abs(heard[i] - expected));
    }
    return largest;
  }

  const std::filesystem::path audio = InstalledContentDirectory() / "audio";
  SoundDevice device{SoundOutput::Loopback, audio};
  AudioSource source{device};
  std::vector<float> heard;
};

TEST_F(StreamingTest, PlaysTheTuneSampleForSampleAcrossItsLoopAndAPause) {
  const Pcm tune = DecodeVorbis(audio / "music/village.ogg");
  ASSERT_EQ(tune.channels, 2);
  const int length = device.Length(music::kVillage);
  ASSERT_EQ(static_cast<std::size_t>(length) * 2, tune.samples.size());
  const int start = length - kSampleRate;

  source.SetClip(music::kVillage);
  source.SetLoop(true);
  source.SetTimeSamples(start);
  source.Play();
  Play(0.5);
  source.Pause();
  device.Advance(3);
  source.UnPause();
  Play(2);

  EXPECT_LT(LargestErrorFrom(tune, start), 1e-4f);
  EXPECT_EQ(source.TimeSamples(), (start + static_cast<int>(heard.size() / 2)) % length);
}

TEST_F(StreamingTest, EndsAtTheEndOfTheTuneWhenNotLooping) {
  const int length = device.Length(music::kDocksAmbience);
  source.SetClip(music::kDocksAmbience);
  source.SetTimeSamples(length - kSampleRate / 2);
  source.Play();
  Play(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Play(0.2);
  EXPECT_FALSE(source.IsPlaying());
  const auto tail = std::span(heard).last(kSampleRate / 20);
  EXPECT_TRUE(std::ranges::all_of(tail, [](float sample) { return sample == 0; }));
}

TEST_F(StreamingTest, HoldsLittleMoreThanItIsAboutToPlay) {
  // Decoded whole, the tune and the bed would take 18 MB and 2 MB.
  constexpr std::size_t kMostHeld = 2 << 20;
  const std::size_t before = mallinfo2().uordblks;
  AudioSource bed(device);
  bed.SetClip(music::kDocksAmbience);
  bed.Play();
  source.SetClip(music::kVillage);
  source.Play();
  Play(1);
  EXPECT_LT(mallinfo2().uordblks - before, kMostHeld + heard.size() * sizeof(float));
}

}  // namespace
}  // namespace brinewick
