#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/game_manager.h"
#include "core/serialization.h"
#include "core/tutorial_mark.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace brinewick {
namespace {

/// Tells whether `value` had to change.
bool KeepWithin(int& value, int least, int most = INT32_MAX) {
  const int old = value;
  value = std::clamp(value, least, most);
  return value != old;
}

GameManager::SaveTrouble TroubleOf(int error) {
  return error == ENOSPC || error == EDQUOT ? GameManager::SaveTrouble::DiskFull
                                            : GameManager::SaveTrouble::CannotWrite;
}

bool IsSeenInTheVillage(GorbState state) {
  return state == GorbState::OnStorage || state == GorbState::OnBoat || state == GorbState::Raiding;
}

}  // namespace

GameManager::Action::Action(GameManager& game) : _game(game), _exceptionsBefore(std::uncaught_exceptions()) {
  ++_game._openActions;
}

GameManager::Action::~Action() {
  // An action that was cut short by an exception is not complete, and is not written.
  if (--_game._openActions == 0 && std::uncaught_exceptions() == _exceptionsBefore) _game.WritePendingChanges();
}

void GameManager::SaveGameFile(bool forceSave) {
  const Action action(*this);
  if (allowSave || forceSave) _stateUnsaved = true;
}

void GameManager::SaveSettings() {
  const Action action(*this);
  _settingsUnsaved = true;
}

void GameManager::WritePendingChanges() {
  if (_stateUnsaved) {
    // The settings mark rewards as taken, so they wait with the state for the next try.
    if (!WriteWholeFile(gameFilePath, EncodeGameData(gameData))) {
      NoteSaving(TroubleOf(errno));
      return Log::Error("Failed to save the game data.");
    }
    _stateUnsaved = false;
    Log::Info("Data saved to disk.");
  } else if (!_settingsUnsaved) {
    return;
  }
  if (std::exchange(_settingsUnsaved, false) && !Host::Get().settings.Save()) return NoteSaving(TroubleOf(errno));
  NoteSaving(SaveTrouble::None);
}

void GameManager::NoteSaving(SaveTrouble trouble) {
  if ((trouble == SaveTrouble::None) == (saveTrouble == SaveTrouble::None)) return;
  saveTrouble = trouble;
  OnSaveTroubleChanged.Invoke();
}

void GameManager::ResetData() {
  gameData = {};
  SaveGameFile(true);
}

void GameManager::LoadGameFile(bool forceNew) {
  const Action action(*this);
  if (forceNew) {
    ResetData();
  } else if (TutorialMark::Read() == TutorialMark::kUnderWay && !Host::Get().isEditor) {
    Log::Info(
        "Player quit at mid-tuto last time, will reset its data, should update the village view to reflect the "
        "changes");
    ResetData();
  } else {
    ReadGameFile();
    RestoreTutorialMark();
  }
  RepairGameData();
}

void GameManager::ReadGameFile() {
  gameData = {};
  if (std::error_code error; !std::filesystem::exists(gameFilePath, error) && !error)
    return Log::Info("No save file found. Creating new game data.");
  try {
    gameData = DecodeGameData(ReadWholeFile(gameFilePath).value_or(""));
  } catch (const UnreadableData& problem) {
    Log::Info("{}", problem.what());
    Log::Warning("Failed to deserialize the game data. Creating new data.");
    unreadableFiles.push_back(SetAside(gameFilePath));
    // A file that could not be moved out of the way is never saved over.
    if (unreadableFiles.back().aside.empty()) {
      allowSave = false;
      NoteSaving(SaveTrouble::CannotWrite);
    }
  }
  Log::Info("Loaded data from disk\nGorb count: {}\nFood count: {}", gameData.gorbInventory.size(),
            gameData.foodInventory.size());
}

void GameManager::RepairGameData() {
  bool changed = KeepWithin(gameData.foodInventorySize, GorbTools::defInventorySize);
  changed |= KeepWithin(gameData.gorbInventorySize, GorbTools::defInventorySize);
  changed |= KeepWithin(gameData.gold, 0, GorbTools::maxCurrencyVal);
  changed |= KeepWithin(gameData.gems, 0, GorbTools::maxCurrencyVal);
  if (!gameData.IsMapUnlocked(SKU::World_0)) {
    gameData.unlockedMaps.push_back(SKU::World_0);
    changed = true;
  }
  if (gameData.trapInventory.empty()) TryBuyNewTrapRef(true);
  if (gameData.gorbInventory.empty()) TryCreateNewGorbRef(SKU::Gorb_0, false, GorbState::OnStorage);
  if (gameData.boatInventory.empty()) TryBuyNewBoatRef(true);
  for (const auto& [id, boat] : gameData.boatInventory) changed |= KeepWithin(boat->seats, 1);
  for (const auto& [id, gorb] : gameData.gorbInventory) {
    if (IsSeenInTheVillage(gorb->curGorbState)) gameData.AddGorbSighted(*gorb, false);
  }
  for (const auto& [id, food] : gameData.foodInventory) {
    changed |= !gameData.IsFoodSighted(food->SKUcode);
    gameData.AddToFoodSighted(food->SKUcode);
  }
  if (changed) SaveGameFile();
}

}  // namespace brinewick
