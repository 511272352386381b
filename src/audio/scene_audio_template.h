#pragma once

namespace brinewick {

class Node;
class GemsQtyChangeEventsListener;

/// Gives a scene the village's music, the ambience of its views, and the sounds of what happens there:
/// gold gained and spent, raids leaving and returning, the view changing.
void AddVillageAudio(Node& scene);

/// Sounds the gems gained and spent that the bridge brings into its scene, for as long as it is enabled.
void PlayGemSounds(GemsQtyChangeEventsListener& gems);

/// Gives a scene the contest's music.
void AddContestMusic(Node& scene);

/// Makes the contest's music drop to its quiet variation for as long as `menu` is active. Call it on one node only.
void AddContestMenuMusic(Node& menu);

}  // namespace brinewick
