/*
 * Wires scenes to their music, ambience and event sounds. A background node carries one music
 * track and one ambient track, and the village adds a node that picks the ambient clip by view.
 * The event sounds are handlers added to the events of bridge components, with the bridge's own
 * node as owner.
 */
#include "audio/scene_audio_template.h"

#include "audio/background_music_change_while_enabled.h"
#include "audio/background_music_player.h"
#include "audio/music.h"
#include "audio/sounds.h"
#include "audio/village_ambient_sound.h"
#include "engine/scene/node.h"
#include "foundation/bridges/game_state_bridges.h"

namespace brinewick {
namespace {

void AddBackground(Node& scene, AudioClip music) {
  constexpr float kMusicVolume = 0.7f;
  constexpr float kAmbientVolume = 0.6f;
  // The ambient track gets a volume but no clip. In the village the ambience changer supplies one.
  scene.AddChild("BackgroundMusicPlayer")
      .Add<BackgroundMusicPlayer>(BackgroundTrack::Settings{music, kMusicVolume},
                                  BackgroundTrack::Settings{.volume = kAmbientVolume});
}

// Each entry gives the base loop, the incidental event, the range of seconds between tries and the
// chance that a try is heard. At the docks a try comes every 4 to 9 seconds and sounds about 8
// times in 10. A view with no entry here has its ambience stopped.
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
  // The handler keeps a reference to the sound, so the sound must outlive the subscription. The
  // callers here pass namespace-level events.
  event.Add(owner, [&sound](Arguments...) { sound.Play(); });
}

void PlayPurse(Node& owner, Event<int, int, int>& added, Event<int, int, int>& spent, const SFXEvent& gained,
               const SFXEvent& paid) {
  PlayOn(owner, added, gained);
  // Whatever is free, or paid in the other currency, is announced as a payment of nothing.
  spent.Add(owner, [&paid](int change, int, int) {
    if (change != 0) paid.Play();
  });
}

}  // namespace

void AddVillageAudio(Node& scene) {
  AddBackground(scene, music::kVillage);
  scene.AddChild("VillageSounds").Add<VillageAmbientSoundChanger>(VillageAmbience());
}

void PlayGoldSounds(GoldQtyChangeEventsListener& gold) {
  PlayPurse(gold.GetNode(), gold.OnGoldAdded, gold.OnGoldSpent, sounds::kGoldGained, sounds::kGoldSpent);
}

void PlayGemSounds(GemsQtyChangeEventsListener& gems) {
  PlayPurse(gems.GetNode(), gems.OnGemsAdded, gems.OnGemsSpent, sounds::kGemsGained, sounds::kGemsSpent);
}

void PlayRaidSounds(RaidEventsListener& raids) {
  PlayOn(raids.GetNode(), raids.OnRaidStarted, sounds::kRaidStarted);
  PlayOn(raids.GetNode(), raids.OnRaidCompleted, sounds::kRaidCompleted);
}

void PlayViewChangeSound(VillageModeEventsListener& views) {
  PlayOn(views.GetNode(), views.OnVillageModeChanging, sounds::kViewChange);
}

void AddContestMusic(Node& scene) { AddBackground(scene, music::kContest); }

void AddContestMenuMusic(Node& menu) { menu.Add<BackgroundMusicChangeWhileEnabled>(music::kContestMenu); }

}  // namespace brinewick
