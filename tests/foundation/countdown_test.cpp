/*
 * Compares the whole history of a countdown, kept as one string, with the expected one. MakeTimer
 * has ticks and the end written there, so a missing, doubled or misplaced tick shows. The
 * formatter's test needs no scene.
 */
#include <gmock/gmock.h>

#include "foundation/countdowns/countdown_companions.h"
#include "foundation/countdowns/countdown_timer.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

struct CountedSound : ISFXEvent {
  void Play() const override { ++plays; }
  void PlayOneShot() const override { ++oneShots; }
  mutable int plays = 0;
  mutable int oneShots = 0;
};

class CountdownTest : public EngineTest {
 protected:
  // Notes a tick as its rounded number, with r in front for a reset. The listeners are attached
  // while the node is being built, so that they hear the ticks of its start too.
  CountdownTimer& MakeTimer(float seconds, bool startOnAwake) {
    return Scene().Instantiate("Timer", [&](Node& node) -> CountdownTimer& {
      auto& timer = node.Add<CountdownTimer>(seconds, startOnAwake);
      timer.OnTick.Add([this](float left, bool reset) {
        heard += (reset ? "r" : "") + RoundNumbersTimeFormatter().Format(left) + " ";
      });
      timer.OnTimeUp.Add([this] { heard += "up"; });
      return timer;
    });
  }

  std::string heard;
};

TEST_F(CountdownTest, TicksEachWholeSecondOfGameTimeAndEndsOnce) {
  const CountedSound tick, gong;
  // A length of -3 counts down from 3. At scale 0 the five seconds add nothing to the 1.5 already
  // counted.
  CountdownTimer& timer = MakeTimer(-3, true);
  Scene().Add<CountdownTimerSounds>(timer, &gong, std::vector<SFXEventPlaybackRange>{{{0, 2}, &tick}}, true);
  RunSeconds(1.5F);
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(heard, "r3 3 2 ");
  EXPECT_NEAR(timer.CompletionProgress(), 0.5, 0.01);

  Time::SetScale(1);
  RunSeconds(5);
  EXPECT_EQ(heard, "r3 3 2 1 0 up");
  EXPECT_EQ(tick.plays, 2);
  EXPECT_EQ(gong.oneShots, 1);
}

TEST_F(CountdownTest, DisablingStopsItAndEnablingOnlyResetsIt) {
  CountdownTimer& timer = MakeTimer(2, true);
  timer.SetEnabled(false);
  timer.StartCountdown();
  timer.SetEnabled(true);
  // Longer than the whole countdown, so further ticks would be heard if enabling had set it going.
  RunSeconds(3);
  EXPECT_EQ(heard, "r2 2 r2 ");
}

TEST_F(CountdownTest, TicksAreCountedWithinTheMinute) {
  // Exactly 60 s left ticks as 0 and the next moment as 60, so the frame that lands on the minute ticks twice.
  MakeTimer(61.5f, true);
  RunSeconds(2);
  EXPECT_EQ(heard, "r62 62 61 60 60 ");
}

TEST(TimeFormatterTest, RoundsUpAndNeverShowsSixtySeconds) {
  const std::pair<float, const char*> cases[] = {
      {65.3F, "01:06"}, {59.5F, "01:00"}, {60, "01:00"}, {119.2F, "02:00"}, {0, "00:00"}};
  // 65.3 rounds up to 66, which is 01:06, and 59.5 to 60, which carries into the minutes.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockLikeTimeFormatter().Format(seconds), text);
  EXPECT_EQ(ClockLikeTimeFormatter(false).Format(65.3F), "1:6");
}

}  // namespace

}  // namespace brinewick
