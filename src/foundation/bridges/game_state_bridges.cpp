/*
 * Connects each listener's own events to those of the game manager or the village screen when the
 * component is created. Bridge checks at each event whether the component is enabled, so disabling
 * it mutes the events without unsubscribing.
 */
#include "foundation/bridges/game_state_bridges.h"

#include "core/game_manager.h"
#include "core/village_screen.h"

namespace brinewick {

void GoldQtyChangeEventsListener::OnCreate() {
  Bridge(GameManager::OnGoldAdded, OnGoldAdded);
  Bridge(GameManager::OnGoldSpent, OnGoldSpent);
}

void GemsQtyChangeEventsListener::OnCreate() {
  Bridge(GameManager::OnGemsAdded, OnGemsAdded);
  Bridge(GameManager::OnGemsSpent, OnGemsSpent);
}

void RaidEventsListener::OnCreate() {
  Bridge(GameManager::OnRaidStartedEvent, OnRaidStarted);
  Bridge(GameManager::OnRaidCompletedEvent, OnRaidCompleted);
}

void VillageModeEventsListener::OnCreate() {
  Bridge(VillageScreen::OnVillageModeChanging, OnVillageModeChanging);
  Bridge(VillageScreen::OnVillageModeChanged, OnVillageModeChanged);
}

}  // namespace brinewick
