/*
 * Checks work that is spread over frames or done on another thread: the pumps run between frames,
 * the background job built of slices, and the Vorbis decoder that can work in slices. Each must do
 * its work in order, and stop when told to.
 */
#include "engine/time/background_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/sound/vorbis.h"
#include "engine/storage/data_directory.h"

namespace brinewick {
namespace {

using SteadyClock = BetweenFrames::SteadyClock;

TEST(BetweenFramesTest, RunsEachPumpOnceAFrameUntilItIsDoneOrRemoved) {
  std::vector<std::string> ran;
  // Only the addresses matter, as the keys by which pumps are removed.
  const int owners[3] = {};
  int countdown = 2;
  BetweenFrames::Add(&owners[0], [&](SteadyClock::time_point) {
    ran.push_back("done after two");
    return --countdown > 0;
  });
  BetweenFrames::Add(&owners[1], [&](SteadyClock::time_point) {
    ran.push_back("removes the next");
    BetweenFrames::Remove(&owners[2]);
    return true;
  });
  BetweenFrames::Add(&owners[2], [&](SteadyClock::time_point) {
    ran.push_back("removed");
    return true;
  });
  // The second pump removes the third before its turn in the first frame, so the third never runs.
  // The first returns false in the second frame and is gone from the third.
  for (int frame = 0; frame < 3; ++frame) BetweenFrames::RunAll(SteadyClock::now());
  BetweenFrames::Remove(&owners[1]);
  BetweenFrames::RunAll(SteadyClock::now());
  EXPECT_EQ(ran, (std::vector<std::string>{"done after two", "removes the next", "done after two", "removes the next",
                                           "removes the next"}));
}

TEST(BackgroundJobTest, DoesEverySliceInOrderAndStopsBetweenTwo) {
  std::vector<int> done;
  std::atomic<bool> finished = false;
  {
    // The vector needs no lock: only the slices touch it until the job is destroyed, and the
    // atomic flag tells the loop when to stop.
    const BackgroundJob job([&] {
      done.push_back(static_cast<int>(done.size()));
      finished = done.size() == 5;
      return !finished;
    });
    // Where there are no threads, the slices are done by the main loop.
    while (!finished) BetweenFrames::RunAll(SteadyClock::now());
  }
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));

  std::atomic<int> slices = 0;
  {
    const BackgroundJob endless([&] { return ++slices > 0; });
  }
  // The job's destructor has returned by now, so no slice may run any more, on a thread or in the
  // main loop.
  const int stoppedAt = slices;
  BetweenFrames::RunAll(SteadyClock::now());
  EXPECT_EQ(slices, stoppedAt);
}

TEST(VorbisDecoderTest, SlicesGiveTheSamplesThatOneGoGives) {
  const auto tune = InstalledContentDirectory() / "audio/music/contest_menu.ogg";
  const Pcm whole = DecodeVorbis(tune);
  VorbisDecoder decoder(tune);
  int slices = 0;
  while (decoder.Decode(10000)) ++slices;
  const Pcm sliced = decoder.Take();
  EXPECT_GT(slices, 10);
  EXPECT_EQ(sliced.channels, whole.channels);
  EXPECT_FALSE(whole.samples.empty());
  EXPECT_TRUE(sliced.samples == whole.samples);

  // A table is no Vorbis file, so decoding ends at once with no samples.
  VorbisDecoder broken(InstalledContentDirectory() / "data/ItemDataSheet.csv");
  EXPECT_FALSE(broken.Decode(10000));
  EXPECT_TRUE(broken.Take().samples.empty());
}

}  // namespace
}  // namespace brinewick
