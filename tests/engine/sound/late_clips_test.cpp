/*
 * Checks what a source does with a clip that is listed as coming but has no file yet. The fixture
 * starts with a list of names and no sounds, a test copies a file in when it should arrive, and
 * the loopback output shows whether anything but silence was played. One-shots lapse while their
 * file is missing, and loops wait for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/sound/audio_source.h"
#include "engine/sound/sound_device.h"
#include "engine/storage/data_directory.h"
#include "playtest/scratch/temporary_directory.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr AudioClip kClick{"effects/click"};
constexpr AudioClip kTune{"ambience/docks"};

/// A folder of sounds that the page is still downloading: both are listed as coming, and neither is there yet.
struct ComingSounds {
  ComingSounds() {
    fs::create_directories(folder.Path() / "effects");
    fs::create_directories(folder.Path() / "ambience");
    std::ofstream(folder.Path() / "later.txt") << "effects/click.ogg\nambience/docks.ogg\n../outside.ogg\n";
  }

  TemporaryDirectory folder;
};

// The folder is a base class because bases are built before members: the list must be written
// before the device is given the path.
class LateClipsTest : public testing::Test, protected ComingSounds {
 protected:
  /// As the page writes a file that has come.
  void Arrive(const char* name) { fs::copy_file(InstalledContentDirectory() / "audio" / name, folder.Path() / name); }

  /// Whether anything was heard over so many frames.
  bool Heard(double seconds) {
    // The output is looked at after every frame, since it is the last one that the device hands
    // back.
    bool heard = false;
    for (double played = 0; played < seconds; played += kFrame) {
      device.Advance(kFrame);
      heard |=
          std::any_of(device.LastOutput().begin(), device.LastOutput().end(), [](float sample) { return sample != 0; });
    }
    return heard;
  }

  SoundDevice device{SoundOutput::Loopback, folder.Path()};
  AudioSource source{device};
};

TEST_F(LateClipsTest, AnEffectNotYetThereIsSilentAndNeverLateThenSoundsOnceItHasCome) {
  source.PlayOneShot(kClick, 1);
  Arrive("effects/click.ogg");
  EXPECT_FALSE(Heard(1)) << "it ended unheard, and did not start when its file came";
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(kClick, 1);
  EXPECT_TRUE(Heard(0.5));
}

TEST_F(LateClipsTest, ALoopNotYetThereWaitsAndBeginsOnceItHasCome) {
  // A length of 0 means that the clip is not there yet.
  EXPECT_EQ(device.Length(kTune), 0);
  source.SetClip(kTune);
  source.SetLoop(true);
  source.Play();
  EXPECT_FALSE(Heard(1));
  // Unlike the one-shot, a waiting loop counts as playing.
  EXPECT_TRUE(source.IsPlaying());

  Arrive("ambience/docks.ogg");
  EXPECT_TRUE(Heard(2));
  EXPECT_GT(device.Length(kTune), 0);
}

}  // namespace
}  // namespace brinewick
