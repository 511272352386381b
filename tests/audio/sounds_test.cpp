/*
 * Compares the clip names that the sound and music constants use with the audio files in the
 * content directory, in both directions, so that a missing file and an unused one both fail. A
 * second test runs the village and contest scenes in turn and checks through the shared music
 * player which of music and ambience is playing after the change.
 */
#include "audio/sounds.h"

#include <set>

#include "audio/background_music_player.h"
#include "audio/music.h"
#include "audio/scene_audio_template.h"
#include "core/game_manager.h"
#include "core/village_screen.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

using SoundsTest = EngineTest;

TEST_F(SoundsTest, TheClipsThatAreNamedAreTheClipsThatAreBaked) {
  using namespace sounds;
  using namespace music;
  std::set<std::string> named;
  for (const SFXEvent* event : std::initializer_list<const SFXEvent*>{
           &kButtonClick,      &kButtonRefused,     &kTabClick,          &kTabRefused,          &kSlotClick,
           &kSlotRefused,      &kPageChange,        &kViewChange,        &kNotification,        &kGoldGained,
           &kGoldSpent,        &kGemsGained,        &kGemsSpent,         &kRaidStarted,         &kRaidCompleted,
           &kChestJump,        &kOpenChest,         &kCountdownTick,     &kCountdownUrgentTick, &kTimeUp,
           &kContestStart,     &kContestHit,        &kContestMiss,       &kContestGameOver,     &kDocksIncidental,
           &kMarketIncidental, &kStorageIncidental, &kTrapperIncidental, &kHallIncidental}) {
    // An event may choose between several clips, so it is asked repeatedly and the set drops
    // repeats. With three equally likely clips, the chance that 50 draws miss a given one is
    // (2/3)^50, about 2 in a billion.
    for (int draw = 0; draw < 50; ++draw) named.emplace(event->Clip().name);
  }
  for (const AudioClip clip : {kVillage, kContest, kContestMenu, kDocksAmbience, kHallAmbience, kMarketAmbience,
                               kStorageAmbience, kTrapperAmbience}) {
    named.emplace(clip.name);
  }

  std::set<std::string> baked;
  const std::filesystem::path audio = host->contentDirectory / "audio";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
    // Turns a file into the form of a clip name: audio/music/village.ogg becomes music/village.
    if (entry.is_regular_file()) baked.insert(entry.path().lexically_relative(audio).replace_extension());
  }
  EXPECT_EQ(named, baked);
  // With equal lengths, a position in one tune is also a valid position in the other.
  EXPECT_EQ(host->sound.Length(kContest), host->sound.Length(kContestMenu));
}

TEST_F(SoundsTest, TheVillageHandsOverToTheContestAndItsAmbienceEnds) {
  GameManager::Load();
  engine->AddScene("Village", AddVillageAudio);
  engine->AddScene("Contest", AddContestMusic);
  engine->LoadScene("Village");
  RunFrames();
  VillageScreen::OnVillageModeChanged.Invoke(VillageMode::Docks, VillageMode::Quests);
  RunSeconds(2);
  EXPECT_EQ(BackgroundMusicPlayer::Instance()->Ambient().Clip(), music::kHallAmbience);
  EXPECT_TRUE(BackgroundMusicPlayer::Instance()->Ambient().IsPlaying());

  engine->LoadScene("Contest");
  RunSeconds(4);
  EXPECT_TRUE(BackgroundMusicPlayer::Instance()->Music().IsPlaying());
  EXPECT_FALSE(BackgroundMusicPlayer::Instance()->Ambient().IsPlaying());
  // The game manager is shared state that outlives the fixture's engine unless it is destroyed
  // here. A failed EXPECT does not leave the test, so this line is still reached.
  GameManager::DestroyInstance();
}

}  // namespace
}  // namespace brinewick
