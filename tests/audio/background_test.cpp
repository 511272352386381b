/*
 * Listens to the mix while background music and ambience carry over between scenes, menus and
 * village views. The fixture loads a scene with kLow as music and kHigh as ambience and runs it
 * for 1.25 seconds, so both are at full level when a test begins. A test then loads another scene,
 * closes a menu or announces a new view, lets time run and measures how loud each clip is.
 */
#include "audio/background_music_change_while_enabled.h"
#include "audio/background_music_player.h"
#include "audio/mix_test.h"
#include "audio/village_ambient_sound.h"
#include "core/game_manager.h"
#include "core/village_screen.h"

namespace brinewick {
namespace {

class BackgroundTest : public MixTest {
 protected:
  BackgroundTest() {
    GameManager::Load();
    Load(kLow.clip, kHigh.clip);
    RunSeconds(1.25f);
  }
  // Runs before the base class is torn down, so the manager goes while the fixture's engine still
  // exists.
  ~BackgroundTest() override { GameManager::DestroyInstance(); }

  // `rest` adds its nodes after the music player's, in the same scene.
  void Load(AudioClip music, AudioClip ambient, SceneTemplate rest = {}) const {
    engine->AddScene("Scene", [=](Node& root) {
      root.AddChild("Music").Add<BackgroundMusicPlayer>(BackgroundTrack::Settings{music},
                                                        BackgroundTrack::Settings{ambient});
      if (rest) rest(root);
    });
    engine->LoadScene("Scene");
  }

  static int MusicPosition() {
    return BackgroundMusicPlayer::Instance()->GetNode().Get<CrossfadeableAudioPlayer>()->TimeSamples();
  }
};

TEST_F(BackgroundTest, TheSameSoundsRunOnIntoTheNextSceneWithoutAGapOrAnEcho) {
  const int position = MusicPosition();
  Load(kLow.clip, kHigh.clip);
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_NEAR(Level(kLow), 1, kTolerance) << frame;
    ASSERT_NEAR(Level(kHigh), 1, kTolerance) << frame;
  }
  // Thirty frames are half a second, so the clip must have moved on by half of kSampleRate; one
  // started afresh would be far behind.
  EXPECT_NEAR(MusicPosition(), position + kSampleRate / 2, 2);
  EXPECT_EQ(engine->Root().GetAllInChildren<BackgroundMusicPlayer>().size(), 1U);
}

TEST_F(BackgroundTest, OtherMusicIsCrossedToAndMissingAmbienceFadesOut) {
  Load(kMiddle.clip, {});
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_NEAR(Level(kLow) + Level(kMiddle), 1, kTolerance) << frame;
  }
  // The ambience is about half gone after half a second, but the music is only half across after
  // 1.5 seconds: the two fades have different lengths.
  EXPECT_NEAR(Level(kHigh), 0.52, kTolerance);
  RunSeconds(1);
  EXPECT_NEAR(Level(kMiddle), 0.5, kTolerance);
  EXPECT_NEAR(Level(kHigh), 0, kTolerance);
}

TEST_F(BackgroundTest, AMenuThatOpensWithItsSceneHasItsMusicUntilItCloses) {
  Node* menu = nullptr;
  Load(kBlip.clip, {}, [&menu](Node& root) {
    menu = &root.AddChild("Menu");
    menu->Add<BackgroundMusicChangeWhileEnabled>(kMiddle.clip);
  });
  RunSeconds(1.5f);
  EXPECT_NEAR(Level(kLow), 0.5, kTolerance);
  EXPECT_NEAR(Level(kMiddle), 0.5, kTolerance);
  // The scene's own music must not be heard while the menu is open: the old tune crosses straight
  // to the menu's.
  EXPECT_NEAR(Level(kBlip), 0, kTolerance);

  menu->SetActive(false);
  RunSeconds(1.2f);
  EXPECT_NEAR(Level(kBlip), 1, kTolerance);
  EXPECT_NEAR(Level(kLow) + Level(kMiddle), 0, kTolerance);
}

TEST_F(BackgroundTest, AmbienceFollowsTheViewThePlayerStaysOn) {
  const SimpleSFXEvent incidental(kBlip.clip);
  Scene().Add<VillageAmbientSoundChanger>(VillageModeVillageAmbientSoundPlayer{
      {VillageMode::Market, {kBlip.clip}}, {VillageMode::Storage, {kMiddle.clip, &incidental, {4, 4}}}});

  VillageScreen::OnVillageModeChanged.Invoke(VillageMode::Docks, VillageMode::Market);
  RunSeconds(0.8f);
  VillageScreen::OnVillageModeChanged.Invoke(VillageMode::Market, VillageMode::Storage);
  RunSeconds(0.9f);
  // Market was entered 1.7 seconds ago but Storage only 0.9, and the old ambience still plays in
  // full: passing through a view does not count towards the next one's wait.
  EXPECT_NEAR(Level(kHigh), 1, kTolerance);
  RunSeconds(3.3f);
  EXPECT_NEAR(Level(kMiddle), 1, kTolerance);
  EXPECT_NEAR(Level(kBlip), 0, kTolerance);
  RunSeconds(1.1f);
  EXPECT_NEAR(Level(kBlip), 1, kTolerance);

  VillageScreen::OnVillageModeChanged.Invoke(VillageMode::Storage, VillageMode::Docks);
  RunSeconds(2.1f);
  // Docks has no entry, so all falls silent. Five seconds of listening would also catch an
  // incidental sound left running from Storage.
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    ASSERT_NEAR(Level(kMiddle) + Level(kBlip), 0, kTolerance);
  }
}

}  // namespace
}  // namespace brinewick
