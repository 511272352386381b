#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/host.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/vorbis.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;

constexpr double kFullScale = 32768;

double Decibels(std::span<const short> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 20 * std::log10(std::sqrt(energy / samples.size()) / kFullScale);
}

/// The level of the loudest twentieth of a second, which is about how loud a short sound seems.
double LoudestMoment(const Pcm& pcm) {
  const std::size_t window = kSampleRate / 20 * pcm.channels;
  double loudest = -100;
  for (std::size_t start = 0; start + window <= pcm.samples.size(); start += window / 4) {
    loudest = std::max(loudest, Decibels(std::span(pcm.samples).subspan(start, window)));
  }
  return loudest;
}

/// Decodes every clip of a folder, checks what must hold for any of them, and hands it to `check`.
template <class Check>
void ForEachClip(const char* folder, Check check) {
  const fs::path directory = InstalledContentDirectory() / "audio" / folder;
  ASSERT_FALSE(fs::is_empty(directory));
  for (const auto& entry : fs::directory_iterator(directory)) {
    SCOPED_TRACE(entry.path().filename());
    const Pcm pcm = DecodeVorbis(entry.path());
    ASSERT_EQ(std::ssize(pcm.samples), ReadVorbisLength(entry.path()) * pcm.channels);
    const auto [lowest, highest] = std::ranges::minmax(pcm.samples);
    EXPECT_LT(std::max(-lowest, +highest), 0.95 * kFullScale) << "clipped";
    check(pcm);
  }
}

/// The step from the last sample to the first must be no steeper than those around it, and the sound must not drop out.
void ExpectSeamless(const Pcm& pcm) {
  const int around = kSampleRate / 50 * pcm.channels;
  std::vector<short> seam(pcm.samples.end() - around, pcm.samples.end());
  seam.insert(seam.end(), pcm.samples.begin(), pcm.samples.begin() + around);

  int across = 0;
  int nearby = 0;
  for (int i = pcm.channels; i < 2 * around; ++i) {
    int& steepest = i >= around && i < around + pcm.channels ? across : nearby;
    steepest = std::max(steepest, std::abs(seam[i] - seam[i - pcm.channels]));
  }
  EXPECT_LE(across, nearby);
  EXPECT_GT(Decibels(std::span(seam).first(around)), Decibels(pcm.samples) - 25);
  EXPECT_GT(Decibels(std::span(seam).last(around)), Decibels(pcm.samples) - 25);
}

constexpr double kLoudestMusic = -25;

TEST(BakedAudio, MusicIsLongEvenAndSeamless) {
  ForEachClip("music", [](const Pcm& pcm) {
    EXPECT_GE(std::ssize(pcm.samples), 60 * kSampleRate * pcm.channels);
    EXPECT_NEAR(Decibels(pcm.samples), kLoudestMusic - 1, 1);
    ExpectSeamless(pcm);
  });
}

TEST(BakedAudio, AmbienceLiesUnderTheMusicAndIsSeamless) {
  ForEachClip("ambience", [](const Pcm& pcm) {
    EXPECT_NEAR(Decibels(pcm.samples), kLoudestMusic - 8, 1);
    ExpectSeamless(pcm);
  });
}

TEST(BakedAudio, EffectsAreEvenAboveTheMusicAndEndInSilence) {
  for (const char* folder : {"effects", "incidental"}) {
    ForEachClip(folder, [](const Pcm& pcm) {
      EXPECT_NEAR(LoudestMoment(pcm), kLoudestMusic + 8.5, 4);
      EXPECT_LT(std::abs(pcm.samples.back()), 0.01 * kFullScale);
    });
  }
}

}  // namespace
}  // namespace brinewick
