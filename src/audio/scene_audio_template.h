#pragma once

namespace brinewick {

class Node;
class GoldQtyChangeEventsListener;
class GemsQtyChangeEventsListener;
class RaidEventsListener;
class VillageModeEventsListener;

/// Gives a scene the village's music and the ambience of its views.
void AddVillageAudio(Node& scene);

// The sounds of what happens in the village are heard through the bridges that bring it into the scene, for as long
// as each bridge is enabled.

/// Gold gained and spent.
void PlayGoldSounds(GoldQtyChangeEventsListener& gold);
/// Gems gained and spent.
void PlayGemSounds(GemsQtyChangeEventsListener& gems);
/// A raid leaving and returning.
void PlayRaidSounds(RaidEventsListener& raids);
/// The village starting to turn to another view.
void PlayViewChangeSound(VillageModeEventsListener& views);

/// Gives a scene the contest's music.
void AddContestMusic(Node& scene);

/// Makes the contest's music drop to its quiet variation for as long as `menu` is active. Call it on one node only.
void AddContestMenuMusic(Node& menu);

}  // namespace brinewick
