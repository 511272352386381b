#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/game_manager.h"
#include "core/serialization.h"
#include "core/stored_time.h"
#include "core/tutorial_mark.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/services/analytics_service.h"
#include "engine/storage/files.h"
#include "engine/storage/persistence.h"
#include "engine/storage/settings.h"
#include "engine/text/utf8.h"

namespace brinewick {
namespace {

/// Tells whether `value` had to change.
bool KeepWithin(int& value, int least, int most = INT32_MAX) {
  const int old = value;
  value = std::clamp(value, least, most);
  return value != old;
}

GameManager::SaveTrouble TroubleOf(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? GameManager::SaveTrouble::DiskFull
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

// The village file and the settings change together: a claimed reward is gold in one and a mark in the other. Each
// save is therefore one commit of both through the settings' journal (see engine/storage/settings.h), which holds
// them whole and is the single point at which the change is made. A start that finds a file that differs from it,
// because a kill came between the two writes or the file was damaged since, goes on from the journal's pair.
void GameManager::WritePendingChanges() {
  if (!_stateUnsaved && !_settingsUnsaved) return;
  Settings& settings = Host::Get().settings;
  StoreGameTime();
  if (_stateUnsaved) settings.SetCompanion(VillageFileName(), EncodeGameData(gameData));
  bool saved = settings.Save();
  int reason = errno;
  if (!saved && TroubleOf(reason) == SaveTrouble::DiskFull) {
    // The save comes first: what analytics keep on the disk makes room for it.
    Host::Get().Analytics().SetShortOfRoom(true);
    saved = settings.Save();
    reason = errno;
  }
  if (!saved) {
    NoteSaving(TroubleOf(reason));
    return Log::Error("Failed to save the game data.");
  }
  if (std::exchange(_stateUnsaved, false)) Log::Info("Data saved to disk.");
  _settingsUnsaved = false;
  NoteSaving(SaveTrouble::None);
  // A village past its first day is worth more than the room it takes, and a browser short of room may throw away what
  // it has not promised to keep.
  if (TutorialMark::Read() == TutorialMark::kFinished) AskToKeepStorage();
}

// Where storage keeps a write only after it has been made, as a browser does, a refusal comes after the save that it
// undoes, and so does the news that storage keeps writes again. Either way the save is made once more: it fails as a
// write to a full disk fails, or succeeds and says that all is well.
void GameManager::OnStorageAnswerChanged() {
  const Action action(*this);
  _settingsUnsaved = true;
}

std::string GameManager::VillageFileName() const { return std::filesystem::path(gameFilePath).filename().string(); }

void GameManager::NoteSaving(SaveTrouble trouble) {
  if ((trouble == SaveTrouble::None) == (saveTrouble == SaveTrouble::None)) return;
  if (saveTrouble == SaveTrouble::DiskFull) Host::Get().Analytics().SetShortOfRoom(false);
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
  } else if (TutorialMark::Read() == TutorialMark::kUnderWay && !Host::Get().withoutSavesOrIntro) {
    Log::Info(
        "Player quit at mid-tuto last time, will reset its data, should update the village view to reflect the "
        "changes");
    // The village is started again, but a file is never simply thrown away.
    if (std::error_code error; std::filesystem::is_regular_file(gameFilePath, error)) {
      Log::Info("The village is kept as {}.", KeepAside(gameFilePath, "before-tutorial").filename().string());
    }
    ResetData();
  } else {
    ReadGameFile();
    RestoreTutorialMark();
  }
  RepairGameData();
}

void GameManager::ReadGameFile() {
  gameData = {};
  Settings& settings = Host::Get().settings;
  std::optional<GameData> committed;
  if (const std::string* bytes = settings.Companion(VillageFileName()); bytes && settings.FromJournal()) {
    try {
      committed = DecodeGameData(*bytes);
    } catch (const UnreadableData& problem) {
      Log::Warning("The last commit's village cannot be read. {}", problem.what());
    }
  }
  const auto cannotSave = [&] {
    allowSave = false;
    settings.Hold();
    NoteSaving(SaveTrouble::CannotWrite);
  };
  std::error_code error;
  if (IsLinkToNothing(gameFilePath)) {
    // Perhaps its disk is not there today: the link is neither followed nor replaced.
    Log::Warning("Failed to deserialize the game data. Creating new data.");
    unreadableFiles.push_back({gameFilePath, {}, committed.has_value()});
    cannotSave();
  } else if (!std::filesystem::exists(gameFilePath, error) && !error) {
    // Not even a kill leaves no file at all: it was taken away on purpose.
    return Log::Info("No save file found. Creating new game data.");
  } else {
    const std::optional<std::string> bytes = ReadWholeFile(gameFilePath);
    try {
      gameData = DecodeGameData(bytes.value_or(""));
      if (committed && !settings.IsOnDisk(VillageFileName())) {
        Log::Info("The last save was cut short. It is finished from the journal.");
        SaveGameFile();
      }
    } catch (const UnreadableData& problem) {
      Log::Info("{}", problem.what());
      Log::Warning("Failed to deserialize the game data. Creating new data.");
      unreadableFiles.push_back(SetAside(gameFilePath));
      unreadableFiles.back().restored = committed.has_value();
      // A file that could not be moved out of the way is never saved over.
      if (unreadableFiles.back().aside.empty()) {
        cannotSave();
      } else if (committed) {
        SaveGameFile();
      }
    }
  }
  if (committed) gameData = std::move(*committed);
  Log::Info("Loaded data from disk\nGorb count: {}\nFood count: {}", gameData.gorbInventory.size(),
            gameData.foodInventory.size());
}

void GameManager::CheckSettingsFile() {
  Settings& settings = Host::Get().settings;
  if (const auto& unreadable = settings.Unreadable()) {
    unreadableFiles.push_back(*unreadable);
    unreadableFiles.back().restored = settings.FromJournal();
    if (unreadable->aside.empty()) {
      allowSave = false;
      NoteSaving(SaveTrouble::CannotWrite);
    }
  } else if (const auto& outdated = settings.Outdated(); outdated && !StoredListsAreReadable(*outdated)) {
    // Its lists would reopen what was claimed: the journal's settings stand in for it, and it is kept.
    unreadableFiles.push_back(SetAside(settings.File()));
    unreadableFiles.back().restored = true;
  }
}

void GameManager::RepairGameData() {
  bool changed = KeepWithin(gameData.foodInventorySize, GorbTools::defInventorySize);
  changed |= KeepWithin(gameData.gorbInventorySize, GorbTools::defInventorySize);
  changed |= KeepWithin(gameData.boatInventorySize, GameData{}.boatInventorySize);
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
  // A stored name may hold what the name field would have refused: controls, or marks that turn the line around.
  const auto keepWritable = [this](UniqueItem& item) {
    std::string kept = WithoutUnwritable(item.itemName);
    if (kept == item.itemName) return false;
    item.SetNewItemName(kept.empty() ? GetNewName() : std::move(kept));
    return true;
  };
  for (const auto& [id, gorb] : gameData.gorbInventory) changed |= keepWritable(*gorb);
  for (const auto& [id, boat] : gameData.boatInventory) {
    changed |= keepWritable(*boat);
    if (boat->lootedGorb) changed |= keepWritable(*boat->lootedGorb);
  }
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
