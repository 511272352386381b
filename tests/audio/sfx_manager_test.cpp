/*
 * Requests sounds through the shared sound manager, runs frames so that they reach the in-memory
 * mix, and then reads from the last frame how loudly each tone is heard. Because the tones differ
 * in pitch, a level tells which sound is playing, and equal tones begun together add up, so a
 * level of 8 stands for eight sources. The tests therefore depend on when they listen: the blip
 * lasts half a second and the other tones ten, and the waits are chosen around those lengths.
 * Where real game sounds are tested, a tone is first registered under the sound's own clip name.
 */
#include "audio/audio_listener_pause.h"
#include "audio/background_music_player.h"
#include "audio/mix_test.h"
#include "audio/scene_audio_template.h"
#include "audio/sfx_player.h"
#include "audio/sounds.h"
#include "audio/village_ambient_sound.h"
#include "core/game_manager.h"
#include "core/village_screen.h"
#include "foundation/bridges/game_state_bridges.h"

namespace brinewick {
namespace {

class SFXManagerTest : public MixTest {
 protected:
  const SimpleSFXEvent low{kLow.clip};
  const SimpleSFXEvent middle{kMiddle.clip};
  const SimpleSFXEvent high{kHigh.clip};
  const SimpleSFXEvent blip{kBlip.clip};
  // Passed by address, it marks which requests belong together, so that a later call can replace
  // or stop the sound it was used for.
  const AudioRequestorToken token;

  /// The village's music and ambience, silenced, so that only its effects are heard.
  Node& QuietVillage() {
    Node& village = Scene().Instantiate("Village", [](Node& node) -> Node& {
      AddVillageAudio(node);
      return node;
    });
    village.GetInChildren<VillageAmbientSoundChanger>()->SetEnabled(false);
    BackgroundMusicPlayer::Instance()->Mute(true);
    return village;
  }
};

TEST_F(SFXManagerTest, OnlyTheFirstOfAGroupsHighestPriorityIsHeard) {
  const SFXPlaybackGroup group;
  const SimpleSFXEvent humble(kLow.clip, 1, 1, {.group = &group, .priority = 1});
  const SimpleSFXEvent first(kMiddle.clip, 0.5f, 1, {.group = &group, .priority = 2});
  const SimpleSFXEvent second(kHigh.clip, 1, 1, {.group = &group, .priority = 2});
  // The middle tone has half volume, so 0.5 shows that it sounded once: its repeat added nothing,
  // and the later event of equal priority did not replace it.
  for (const SFXEvent* event : {&humble, &first, &second, &first, &humble}) event->Play();
  Settle();
  EXPECT_NEAR(Level(kLow), 0, kTolerance);
  EXPECT_NEAR(Level(kMiddle), 0.5, kTolerance);
  EXPECT_NEAR(Level(kHigh), 0, kTolerance);
}

TEST_F(SFXManagerTest, ANinthGroupInOneFrameIsDropped) {
  const std::array<SFXPlaybackGroup, 9> groups;
  // A deque leaves its elements where they are as it grows, so the address of an event already
  // played stays good; a vector could move it.
  std::deque<SimpleSFXEvent> events;
  for (const SFXPlaybackGroup& each : groups) events.emplace_back(kLow.clip, 1, 1, SFXRouting{.group = &each}).Play();
  Settle();
  // Nine groups ask in the same frame and eight sources of the same tone add up to 8; a ninth
  // would give 9, well outside the tolerance.
  EXPECT_NEAR(Level(kLow), 8, 0.3);
}

TEST_F(SFXManagerTest, APaymentIsHeardInItsOwnCurrencyAlone) {
  for (const auto& [sound, tone] : {std::pair{&sounds::kGoldSpent, kLow}, {&sounds::kGemsSpent, kHigh}}) {
    AddTone({sound->Clip(), tone.hertz, tone.seconds});
  }
  Node& bar = QuietVillage().AddChild("TopBar");
  PlayGoldSounds(bar.Add<GoldQtyChangeEventsListener>());
  PlayGemSounds(bar.Add<GemsQtyChangeEventsListener>());
  GameManager::OnGoldSpent.Invoke(-20, 20, 0);
  // In these calls the first number is the change, the second plus the change giving the third: 5
  // + 0 = 5. A change of nothing must make no sound, even though the gems' event was raised.
  GameManager::OnGemsSpent.Invoke(0, 5, 5);
  Settle();
  EXPECT_GT(Level(kLow), 0.7);
  EXPECT_LT(Level(kHigh), 0.1);
  GameManager::OnGemsSpent.Invoke(-5, 5, 0);
  Settle();
  EXPECT_GT(Level(kHigh), 0.7);
}

TEST_F(SFXManagerTest, WhatHappensInTheVillageIsHeardThroughItsBridgesAlone) {
  Node& bridges = QuietVillage().AddChild("Bridges");
  PlayGoldSounds(bridges.Add<GoldQtyChangeEventsListener>());
  PlayRaidSounds(bridges.Add<RaidEventsListener>());
  PlayViewChangeSound(bridges.Add<VillageModeEventsListener>());
  const std::pair<const SFXEvent*, std::function<void()>> happenings[]{
      {&sounds::kGoldGained, [] { GameManager::OnGoldAdded.Invoke(5, 0, 5); }},
      {&sounds::kRaidStarted, [] { GameManager::OnRaidStartedEvent.Invoke(); }},
      {&sounds::kRaidCompleted, [] { GameManager::OnRaidCompletedEvent.Invoke(); }},
      {&sounds::kViewChange,
       [] { VillageScreen::OnVillageModeChanging.Invoke(VillageMode::Docks, VillageMode::Market); }},
  };
  for (const auto& [sound, happen] : happenings) {
    // Short, so that it has ended before the next one.
    AddTone({sound->Clip(), kLow.hertz, 0.3f});
    // The same event is raised twice, first with the bridges active and then inactive. The second
    // pass would catch a sound that is played by some other route than its listener.
    for (const bool enabled : {true, false}) {
      bridges.SetActive(enabled);
      happen();
      Settle();
      EXPECT_EQ(Level(kLow) > 0.4f, enabled) << sound->Clip().name << (enabled ? " unheard" : " heard past its bridge");
      RunSeconds(0.5f);
    }
  }
}

TEST_F(SFXManagerTest, AFullPoolDropsSoundsUntilTheCleanUp) {
  Sfx().Play(&low, &token);
  // One low and 31 blips make 32 sounds, which fill the pool, so the high tone asked for next is
  // dropped. Listening at 0.25 s finds the blips halfway through.
  for (int i = 0; i < 31; ++i) blip.Play();
  Sfx().Play(&high, &token);
  RunSeconds(0.25f);
  EXPECT_NEAR(Level(kBlip), 31, 1);
  EXPECT_NEAR(Level(kHigh), 0, kTolerance);
  EXPECT_NEAR(Level(kLow), 1, kTolerance) << "the token keeps its sound";

  RunSeconds(4);
  // By now the blips have ended and their sources are free again. The low tone would last ten
  // seconds, so its silence at about 4.45 s comes from the token's new sound taking its place.
  Sfx().Play(&high, &token);
  RunSeconds(0.2f);
  EXPECT_NEAR(Level(kHigh), 1, kTolerance);
  EXPECT_NEAR(Level(kLow), 0, kTolerance);
}

TEST_F(SFXManagerTest, AStaleTokenOrFadeLeavesLaterSoundsAlone) {
  Sfx().Play(&blip, &token);
  RunSeconds(4.2f);
  for (int i = 0; i < 8; ++i) low.Play();  // One of these has the blip's source.
  // The token's blip ended long ago and its source now plays a low tone. Stopping by the token
  // must not touch that one, or the level would be 7.
  Sfx().Stop(&token);
  RunSeconds(0.2f);
  EXPECT_NEAR(Level(kLow), 8, 0.2);

  middle.PlayOneShot();
  Sfx().StopAllSFX();
  RunFrames(2);
  // Begun while the stop may still be fading the middle tone, the high tone must reach full volume
  // and keep it.
  high.PlayOneShot();
  RunSeconds(0.2f);
  EXPECT_NEAR(Level(kHigh), 1, kTolerance);
  EXPECT_NEAR(Level(kMiddle), 0, kTolerance);
}

TEST_F(SFXManagerTest, TheListenerPauseHoldsWhatDoesNotIgnoreIt) {
  const SimpleSFXEvent heedless(kLow.clip, 1, 1, {.ignoreListenerPause = true});
  auto& pause = Scene().Add<AudioListenerPause>();
  heedless.Play();
  blip.Play();
  pause.Pause();
  // Ten times the blip's length, so without the pause it would be over, yet within the ten seconds
  // of the low tone.
  RunSeconds(5);
  EXPECT_NEAR(Level(kLow), 1, kTolerance);
  EXPECT_NEAR(Level(kBlip), 0, kTolerance);

  pause.SetEnabled(false);
  Settle();
  EXPECT_NEAR(Level(kBlip), 1, kTolerance) << "it outlasted the clean-up";
}

TEST_F(SFXManagerTest, LeavingASceneSilencesLoopsAndWaitingSounds) {
  const SFXPlaybackGroup group;
  const SimpleSFXEvent waiting(kHigh.clip, 1, 1, {.group = &group});
  Sfx().Loop(&blip, &token);
  RunSeconds(1.2f);
  // After 1.2 s a blip of 0.5 s can be heard only if it loops.
  EXPECT_NEAR(Level(kBlip), 1, kTolerance);

  waiting.Play();
  // No frame runs between the request and this call, so the grouped sound is still waiting and has
  // to be discarded, not faded.
  Sfx().OnSceneLoadStart();
  RunFrames(4);
  EXPECT_NEAR(Level(kBlip), 0.6, 0.15) << "it fades rather than breaking off";
  RunSeconds(0.1f);
  EXPECT_NEAR(Level(kBlip) + Level(kHigh), 0, kTolerance);
}

TEST_F(SFXManagerTest, APlayerKeepsItsLatestSoundsAndStopsThemWhenDisabled) {
  auto& player = Scene().Add<SFXPlayer>(low, SFXPlayer::Settings{.stoppableRegularPlaybacks = 2, .playOnEnable = true});
  // Adding the player already plays once, so these calls make three requests; with two playbacks
  // kept, the level is 2.
  player.Play();
  player.Play();
  RunSeconds(0.2f);
  EXPECT_NEAR(Level(kLow), 2, kTolerance);
  player.SetEnabled(false);
  RunSeconds(0.2f);
  EXPECT_NEAR(Level(kLow), 0, kTolerance);
}

TEST_F(SFXManagerTest, APoolRefusesStrangersAndUseAfterClosing) {
  AudioSourcePool pool(host->sound, 1, 2, 2);
  AudioSource stranger(host->sound);
  EXPECT_THROW(pool.ReturnObject(&stranger), std::invalid_argument);
  AudioSource* source = pool.BorrowObject();
  pool.ReturnObject(source);
  // A second return of the same source must not count as another idle one, or two borrowers could
  // be given the same source.
  pool.ReturnObject(source);
  EXPECT_EQ(pool.GetNumIdle(), 1);
  pool.Close();
  EXPECT_THROW(pool.BorrowObject(), std::logic_error);
}

}  // namespace
}  // namespace brinewick
