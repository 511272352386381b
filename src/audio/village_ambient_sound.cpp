/*
 * Matches the ambience to the village view on show. Enabling picks the current view's ambience at
 * the end of the frame, and later view changes take effect after a delay that each new change
 * restarts. The chosen view's routine crossfades the ambient track to its clip, then loops until
 * it is stopped, trying an incidental sound at random intervals. At most one such routine should
 * run, so the old one is stopped before a view's ambience is set.
 */
#include "audio/village_ambient_sound.h"

#include "audio/background_music_player.h"
#include "core/game_manager.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "foundation/countdowns/countdown.h"

namespace brinewick {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kAmbientSoundChangeDelaySeconds = 1;

void SetupTimer(Countdown& timer, const RangedFloat& seconds) {
  timer.SetDurationSeconds(seconds.RandomValInRange());
  timer.StartCountdown();
}

}  // namespace

Routine AmbientSoundWithSFXsPlayer::Play() const {
  Countdown timer;
  if (BackgroundMusicPlayer* player = BackgroundMusicPlayer::Instance()) {
    player->Ambient().SetClip(baseAmbientSound);
    player->CrossfadeAmbient(/*keepPosition=*/false);
    SetupTimer(timer, timeBetweenIncidentalSFXSeconds);
  }
  while (true) {
    co_await WaitSeconds(kPollSeconds);
    // Time is checked only every tenth of a second, so a try may come slightly later than the
    // drawn interval.
    if (!timer.TimeUp()) continue;
    // A chance of 0.7 lets about 7 tries in 10 sound. The timer is drawn anew whether or not the
    // sound plays.
    if (incidentalSFXEvent && Host::Get().random.Value() < chanceOfPlayingIncidentalSFX) incidentalSFXEvent->Play();
    SetupTimer(timer, timeBetweenIncidentalSFXSeconds);
  }
}

void VillageAmbientSoundChanger::OnEnable() {
  StartRoutine(ChangeToCurrentVillageModeAmbientSound());
  VillageScreen::OnVillageModeChanged.Add(*this, &VillageAmbientSoundChanger::OnVillageModeChanged);
}

void VillageAmbientSoundChanger::OnDisable() {
  // Unsubscribing comes first, so no view change can start another routine once they have all been
  // stopped.
  VillageScreen::OnVillageModeChanged.Remove(*this);
  StopAllRoutines();
}

void VillageAmbientSoundChanger::OnVillageModeChanged(VillageMode /*oldMode*/, VillageMode newMode) {
  // Only the last of several quick changes counts: Market at 0 s and Storage at 0.4 s lead to one
  // change, to Storage, at about 1.4 s.
  StopTask(_pendingChange);
  _pendingChange = StartRoutine(ChangeAfterDelay(newMode));
}

Routine VillageAmbientSoundChanger::ChangeToCurrentVillageModeAmbientSound() {
  // Lets the rest of the frame run before the view is read. If there is no village screen even
  // then, the ambience is left as it is.
  co_await EndOfFrame();
  if (const VillageScreen* screen = GameManager::Instance().Village()) {
    ChangeVillageAmbientSound(screen->CurVillageMode());
  }
}

Routine VillageAmbientSoundChanger::ChangeAfterDelay(VillageMode newMode) {
  co_await WaitRealSeconds(kAmbientSoundChangeDelaySeconds);
  ChangeVillageAmbientSound(newMode);
}

void VillageAmbientSoundChanger::ChangeVillageAmbientSound(VillageMode newMode) {
  StopTask(_ambientRoutine);
  if (const auto found = _villageModeAmbientPlayers.find(newMode); found != _villageModeAmbientPlayers.end()) {
    // The routine runs on the player stored in the map, so that entry must stay in place while the
    // routine is alive.
    _ambientRoutine = StartRoutine(found->second.Play());
  } else if (BackgroundMusicPlayer* player = BackgroundMusicPlayer::Instance()) {
    player->StopAmbient();
  }
}

}  // namespace brinewick
