#include "audio/scene_audio_template.h"

#include "audio/background_music_change_while_enabled.h"
#include "audio/background_music_player.h"
#include "audio/music.h"
#include "audio/sounds.h"
#include "audio/village_ambient_sound.h"
#include "core/game_manager.h"
#include "core/village_screen.h"
#include "engine/scene/node.h"
#include "foundation/bridges/game_state_bridges.h"

namespace brinewick {
namespace {

void AddBackground(Node& scene, AudioClip music) {
  constexpr float kMusicVolume = 0.7f;
  constexpr float kAmbientVolume = 0.6f;
  scene.AddChild("BackgroundMusicPlayer")
      .Add<BackgroundMusicPlayer>(BackgroundTrack::Settings{music, kMusicVolume},
                                  BackgroundTrack::Settings{.volume = kAmbientVolume});
}

VillageModeVillageAmbientSoundPlayer VillageAmbience() {
  return {
      {VillageMode::Docks, {music::kDocksAmbience, &sounds::kDocksIncidental, {4, 9}, 0.8f}},
      {VillageMode::Minigames, {music::kHallAmbience, &sounds::kHallIncidental, {6, 12}, 0.7f}},
      {VillageMode::Market, {music::kMarketAmbience, &sounds::kMarketIncidental, {5, 11}, 0.7f}},
      {VillageMode::Storage, {music::kStorageAmbience, &sounds::kStorageIncidental, {6, 12}, 0.7f}},
      {VillageMode::trapper, {music::kTrapperAmbience, &sounds::kTrapperIncidental, {4, 9}, 0.8f}},
  };
}

template <class... Arguments>
void PlayOn(Node& owner, Event<Arguments...>& event, const SFXEvent& sound) {
  event.Add(owner, [&sound](Arguments...) { sound.Play(); });
}

/// Whatever is free, or paid in the other currency, is announced as a payment of nothing.
void PlayOnPayment(Node& owner, Event<int, int, int>& spent, const SFXEvent& sound) {
  spent.Add(owner, [&sound](int change, int, int) {
    if (change != 0) sound.Play();
  });
}

}  // namespace

void AddVillageAudio(Node& scene) {
  AddBackground(scene, music::kVillage);

  Node& node = scene.AddChild("VillageSounds");
  node.Add<VillageAmbientSoundChanger>(VillageAmbience());
  PlayOn(node, GameManager::OnGoldAdded, sounds::kGoldGained);
  PlayOnPayment(node, GameManager::OnGoldSpent, sounds::kGoldSpent);
  PlayOn(node, GameManager::OnRaidStartedEvent, sounds::kRaidStarted);
  PlayOn(node, GameManager::OnRaidCompletedEvent, sounds::kRaidCompleted);
  PlayOn(node, VillageScreen::OnVillageModeChanging, sounds::kViewChange);
}

void PlayGemSounds(GemsQtyChangeEventsListener& gems) {
  PlayOn(gems.GetNode(), gems.OnGemsAdded, sounds::kGemsGained);
  PlayOnPayment(gems.GetNode(), gems.OnGemsSpent, sounds::kGemsSpent);
}

void AddContestMusic(Node& scene) { AddBackground(scene, music::kContest); }

void AddContestMenuMusic(Node& menu) { menu.Add<BackgroundMusicChangeWhileEnabled>(music::kContestMenu); }

}  // namespace brinewick
