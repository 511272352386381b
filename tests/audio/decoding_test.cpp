#include <gtest/gtest.h>

#include <fstream>

#include "audio/music.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_device.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

/// Speakers that every machine has. The sound library reads this once, before any test could set it.
[[maybe_unused]] const int kSpeakersGoNowhere = setenv("ALSOFT_DRIVERS", "null", 1);

/// All that this thread ("thread-self") or the whole process ("self") has read from files; -1 where nobody counts.
long BytesReadBy(const std::string& who) {
  std::string label;
  long bytes = -1;
  std::ifstream("/proc/" + who + "/io") >> label >> bytes;
  return bytes;
}

long BytesOfClips(const std::filesystem::path& audio, std::initializer_list<const char*> folders) {
  long bytes = 0;
  for (const char* folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(audio / folder)) {
      bytes += static_cast<long>(entry.file_size());
    }
  }
  return bytes;
}

TEST(DecodingTest, FramesLeaveTheEffectsToAnotherThread) {
  if (BytesReadBy("thread-self") < 0) GTEST_SKIP() << "This system does not count what a thread reads";
  const std::filesystem::path audio = InstalledContentDirectory() / "audio";
  const long effectBytes = BytesOfClips(audio, {"effects", "incidental"});
  const auto readByOthers = [] { return BytesReadBy("self") - BytesReadBy("thread-self"); };
  const long othersBefore = readByOthers();

  SoundDevice device(SoundOutput::Speakers, audio);
  AudioSource source(device);
  const long before = BytesReadBy("thread-self");
  for (int frame = 0; frame < 60; ++frame) device.Advance(1.0 / 60);
  EXPECT_LT(BytesReadBy("thread-self") - before, effectBytes / 10);

  for (int tries = 0; tries < 600 && readByOthers() - othersBefore < effectBytes; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_GE(readByOthers() - othersBefore, effectBytes);
  // Once the effects are done, the reading stops, well short of the longer clips: they are decoded as they play.
  for (long read = -1; read != readByOthers();) {
    read = readByOthers();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  EXPECT_LT(readByOthers() - othersBefore, BytesOfClips(audio, {"ambience", "music"}));
}

TEST(DecodingTest, ATuneIsReadAsItPlays) {
  const std::filesystem::path audio = InstalledContentDirectory() / "audio";
  const auto tuneBytes = static_cast<long>(std::filesystem::file_size(audio / "music/village.ogg"));
  SoundDevice device(SoundOutput::Loopback, audio);
  AudioSource source(device);
  const long before = BytesReadBy("self");
  source.SetClip(music::kVillage);
  source.Play();
  // A tenth of the tune, and what is queued after it.
  for (int frame = 0; frame < 600; ++frame) device.Advance(1.0 / 60);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(BytesReadBy("self") - before, tuneBytes / 6);
}

}  // namespace
}  // namespace brinewick
