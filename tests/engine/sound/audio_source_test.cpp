/*
 * Checks how a source keeps time while the test advances the sound device by hand. The fixture's
 * clip lasts one second, so positions read as fractions of it, and each test runs with the silent
 * and the loopback output and expects the same times of both.
 */
#include "engine/sound/audio_source.h"

#include <gtest/gtest.h>

#include "engine/sound/sound_device.h"

namespace brinewick {
namespace {

constexpr AudioClip kSecond{"one second"};

/// A source must keep the same time whether or not it is heard.
class AudioSourceTest : public testing::TestWithParam<SoundOutput> {
 protected:
  AudioSourceTest() {
    device.AddClip(kSecond, std::vector<short>(kSampleRate, 8000));
    source.SetClip(kSecond);
  }

  double Seconds() const { return static_cast<double>(source.TimeSamples()) / kSampleRate; }

  SoundDevice device{GetParam(), {}};
  AudioSource source{device};
};

// From 0.5 s, 0.4 s at pitch 2 adds 0.8, and 1.3 wraps to 0.3. Unlooped, the next 0.3 s reaches
// 0.9 and the last 0.1 s passes the end, which also resets the position.
TEST_P(AudioSourceTest, FollowsItsPitchWrapsWhenLoopingAndEndsOtherwise) {
  source.SetTimeSamples(kSampleRate / 2);
  source.SetPitch(2);
  source.SetLoop(true);
  source.Play();
  device.Advance(0.4);
  EXPECT_NEAR(Seconds(), 0.3, 0.001);

  source.SetLoop(false);
  device.Advance(0.3);
  EXPECT_TRUE(source.IsPlaying());
  device.Advance(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_P(AudioSourceTest, StandsStillWhilePausedHeldOrSuspended) {
  source.Play();
  device.Advance(0.25);

  source.Pause();
  device.Advance(2);
  EXPECT_FALSE(source.IsPlaying());
  device.SetListenerPause(true);
  source.UnPause();
  device.Advance(2);
  device.SetSuspended(true);
  source.SetIgnoreListenerPause(true);
  device.Advance(2);
  EXPECT_NEAR(Seconds(), 0.25, 0.001);

  // The listener's pause is still on here; the source moves because it now ignores it.
  device.SetSuspended(false);
  device.Advance(0.25);
  EXPECT_NEAR(Seconds(), 0.5, 0.001);
}

// The shots end at 1.0 s and 1.6 s, so one still sounds at 1.2 s and none at 1.8 s.
TEST_P(AudioSourceTest, OneShotsOverlapAndNeverLoop) {
  source.SetLoop(true);
  source.PlayOneShot(kSecond, 1);
  device.Advance(0.6);
  source.PlayOneShot(kSecond, 1);
  device.Advance(0.6);
  EXPECT_TRUE(source.IsPlaying());
  device.Advance(0.6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, RefusesAClipThatWasNotBaked) {
  EXPECT_THROW(source.PlayOneShot({"mistyped"}, 1), std::runtime_error);
  EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, testing::Values(SoundOutput::Silent, SoundOutput::Loopback));

}  // namespace
}  // namespace brinewick
