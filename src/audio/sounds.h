#pragma once

#include "audio/audio_requestor_token.h"
#include "audio/sfx_event.h"

/// Every sound event of the game. `sounds::kPageChange.Play()` plays one; a button holds its address.
namespace brinewick::sounds {

// Taps.
extern const RandomSFXEvent kButtonClick;
extern const RandomSFXEvent kButtonRefused;
extern const RandomSFXEvent kTabClick;
extern const RandomSFXEvent kTabRefused;
extern const RandomSFXEvent kSlotClick;
extern const RandomSFXEvent kSlotRefused;
extern const RandomSFXEvent kPageChange;

inline const SFXEvent& ButtonClick(bool interactable) { return interactable ? kButtonClick : kButtonRefused; }
inline const SFXEvent& TabClick(bool interactable) { return interactable ? kTabClick : kTabRefused; }
inline const SFXEvent& SlotClick(bool interactable) { return interactable ? kSlotClick : kSlotRefused; }

// The village.
extern const RandomSFXEvent kViewChange;
extern const SimpleSFXEvent kNotification;
extern const RandomSFXEvent kGoldGained;
extern const RandomSFXEvent kGoldSpent;
extern const RandomSFXEvent kGemsGained;
extern const RandomSFXEvent kGemsSpent;
extern const SimpleSFXEvent kRaidStarted;
extern const SimpleSFXEvent kRaidCompleted;
/// A loop of one second, in which the chest leaves the ground at once and lands after a third.
extern const SimpleSFXEvent kChestJump;
extern const SimpleSFXEvent kOpenChest;

// The drinking contest.
extern const SimpleSFXEvent kCountdownTick;
extern const SimpleSFXEvent kCountdownUrgentTick;
extern const SimpleSFXEvent kTimeUp;
extern const SimpleSFXEvent kContestStart;
extern const RandomSFXEvent kContestHit;
extern const RandomSFXEvent kContestMiss;
extern const SimpleSFXEvent kContestGameOver;

// Heard now and then over the ambience of a village view.
extern const RandomSFXEvent kDocksIncidental;
extern const RandomSFXEvent kMarketIncidental;
extern const RandomSFXEvent kStorageIncidental;
extern const RandomSFXEvent kTrapperIncidental;
extern const RandomSFXEvent kHallIncidental;

}  // namespace brinewick::sounds
