/*
 * Measures how loud each clip is in the mix while a CrossfadeableAudioPlayer crosses, pauses and
 * stops. The fixture loops kLow at volume 0.8 for a second first, so the expected levels are
 * shares of 0.8 and not of 1.
 */
#include "audio/crossfade_audio_demo.h"
#include "audio/crossfadeable_audio_player.h"
#include "audio/mix_test.h"

namespace brinewick {
namespace {

class CrossfadeTest : public MixTest {
 protected:
  CrossfadeTest() {
    player.SetLoop(true);
    player.SetVolume(0.8f);
    player.Play(kLow.clip);
    RunSeconds(1);
  }

  void ExpectLevels(float low, float middle, float high = 0) const {
    EXPECT_NEAR(Level(kLow), low, kTolerance);
    EXPECT_NEAR(Level(kMiddle), middle, kTolerance);
    EXPECT_NEAR(Level(kHigh), high, kTolerance);
  }

  CrossfadeableAudioPlayer& player = Scene().Add<CrossfadeableAudioPlayer>();
};

TEST_F(CrossfadeTest, TheTwoLevelsCrossInStraightLinesOfRealTime) {
  // Game time stands still, yet the fade must go on.
  Time::SetScale(0);
  for (int quarter = 1; quarter <= 4; ++quarter) {
    player.Crossfade(kMiddle.clip, 3, false);  // Asking again changes nothing.
    RunSeconds(0.75f);
    // Each step is a quarter of the three seconds and moves 0.2 of the 0.8: first 0.6 and 0.2,
    // then 0.4 and 0.4.
    ExpectLevels(0.8f - 0.2f * quarter, 0.2f * quarter);
  }
  Settle();
  EXPECT_FALSE(player.FadeOutAudioSource().Clip());
}

TEST_F(CrossfadeTest, AThirdClipCutsTheFirstAndFadesTheSecondFromWhereItWas) {
  player.Crossfade(kMiddle.clip, 2, false);
  RunSeconds(1);
  player.Crossfade(kHigh.clip, 2, false);
  RunSeconds(1);
  // The second clip had reached 0.4 when the third came, so halfway through the new fade it is at
  // 0.2, while the third has climbed to 0.4.
  ExpectLevels(0, 0.2f, 0.4f);
}

TEST_F(CrossfadeTest, EitherPauseHoldsAFade) {
  player.Crossfade(kMiddle.clip, 2, false);
  RunSeconds(1);
  player.Pause();
  RunSeconds(2);
  ExpectLevels(0, 0);
  // Playing the clip that is already fading in resumes the held fade rather than starting over.
  player.Play(kMiddle.clip);
  host->sound.SetListenerPause(true);
  RunSeconds(2);
  host->sound.SetListenerPause(false);
  Settle();
  // Just past the 0.4 each of the halfway point, because Settle lets the fade run on a little.
  ExpectLevels(0.39f, 0.41f);
}

TEST_F(CrossfadeTest, ThePositionIsKeptOnlyWhereTheNewClipReaches) {
  const int position = player.TimeSamples();
  player.Crossfade(kMiddle.clip, 0, true);
  EXPECT_EQ(player.TimeSamples(), position);
  Settle();
  ExpectLevels(0, 0.8f);
  player.Crossfade(kBlip.clip, 0, true);
  EXPECT_EQ(player.TimeSamples(), 0);
}

TEST_F(CrossfadeTest, TheDemoPlaysOneClipCrossesToTheOtherAndStopsWithItsComponent) {
  auto& demo = Scene().Add<CrossfadeAudioDemo>();
  demo.DefaultClip = kMiddle.clip;
  demo.TransitionClip = kHigh.clip;
  Settle();
  // The demo plays at full level, not at the fixture's 0.8, and kLow is gone.
  ExpectLevels(0, 1);
  demo.Crossfade();
  RunSeconds(1.1f);
  ExpectLevels(0, 0, 1);
  demo.SetEnabled(false);
  Settle();
  ExpectLevels(0, 0);
}

TEST_F(CrossfadeTest, CrossingToNoClipFadesOut) {
  player.Crossfade({}, 2, true);
  RunSeconds(1);
  EXPECT_TRUE(player.IsStopping());
  ExpectLevels(0.4f, 0);
  RunSeconds(1.1f);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(CrossfadeTest, AStopDuringAFadeOutIsRefusedWhateverItsLength) {
  player.Stop(2);
  RunSeconds(1);
  for (const float length : {0.f, 1.f}) {
    player.Stop(length);
    EXPECT_TRUE(player.IsStopping()) << length;
  }
  RunSeconds(0.5f);
  // A Stop(0) that was obeyed would have silenced it. Instead 1.5 of the first 2 seconds have
  // passed, which leaves a quarter of 0.8.
  ExpectLevels(0.2f, 0);
  RunSeconds(0.6f);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace brinewick
