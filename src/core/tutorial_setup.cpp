/*
 * Prepares a village for the intro tutorial and keeps the stored progress mark in step with it.
 * The mark moves from not started to under way only while no raid has been completed. The first
 * boat, the special maps and the tutorial achievements are reset on every call, whatever the mark
 * says. A village that has raids behind it but no mark is taken as finished.
 */
#include "core/game_manager.h"
#include "core/tutorial_mark.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {

void GameManager::SetIntroTutoValues() {
  const Action action(*this);
  // The steps hold only for a new village, so the loader gives one to a player who quits halfway.
  if (TutorialMark::Read() == TutorialMark::kNotStarted && gameData.raidsCompleted == 0) {
    Host::Get().settings.SetInt(TutorialMark::kKey, TutorialMark::kUnderWay);
    SaveSettings();
  }
  ClearFirstBoatForIntroTuto();
  AddTutorialToSpecialMaps(LootType::Tutorial);
  ClearTutorialAchievements();
}

// With 3 raids completed and a mark of 0, this writes 2. A mark of 1 or 2 stays, and so does 0 in
// a village without raids, which SetIntroTutoValues can then still set to 1.
void GameManager::RestoreTutorialMark() {
  if (TutorialMark::Read() != TutorialMark::kNotStarted || gameData.raidsCompleted == 0) return;
  Host::Get().settings.SetInt(TutorialMark::kKey, TutorialMark::kFinished);
  SaveSettings();
}

void GameManager::ClearFirstBoatForIntroTuto() {
  if (gameData.boatInventory.empty()) return Log::Error("No boats on inventory! should never happen.");
  // The docks are laid out in the inventory's order.
  Boat& boat = *gameData.boatInventory.begin()->second;
  const bool isAtRest = boat.systemState == SystemState::Empty || boat.systemState == SystemState::ReadyToStart;
  if (!isAtRest) {
    Log::Error("Boat was mid raid or pending a claim, should handle the case acordingly.");
  } else if (boat.systemState == SystemState::ReadyToStart || !boat.gorbsAboard.empty()) {
    Log::Info("Cleaning up first boat for the intro tutorial.");
    // Must come before the clear below: the call is given only the boat, whose list names the
    // crew.
    SetCrewState(boat, GorbState::OnStorage);
    boat.gorbsAboard.clear();
    boat.foodAboard.clear();
    boat.goldAboard = boat.gemsAboard = 0;
    boat.systemState = SystemState::Empty;
  }
  // Applies in whatever state the boat is, even when its crew and cargo were left alone above.
  boat.seats = 1;
  if (VillageScreen* village = Village()) village->UpdateBoatSprite(boat.UniqueID);
}

void GameManager::DebugAddAllGorbsToSightedList() {
  Gorb model;
  for (const auto& [race, variants] : gorbRaceVarants) {
    for (const auto& [variant, object] : variants) {
      model.SetNewVariant(KindOf(race), variant);
      gameData.AddGorbSighted(model, false);
    }
  }
}

void GameManager::DebugAddAllFoodToSightedList() {
  for (const auto& [code, food] : foodReference) gameData.AddToFoodSighted(code);
}

}  // namespace brinewick
