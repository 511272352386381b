/*
 * Moves two numbers between the saved game state and the variables of a view. A reload copies them
 * in, Set changes only the variables, and a commit copies them back and saves the file. Two flags
 * guard the commit, so nothing is written without a load and a Set after it.
 */
#include "foundation/bridges/persistent_data.h"

#include <algorithm>
#include <climits>

#include "core/balance.h"
#include "core/game_manager.h"
#include "engine/log.h"

namespace brinewick {

void PersistentDataView::Set(int field, int value) {
  // Marked first, because an observer of the value may commit it.
  _dirty = true;
  // A value out of range is clamped, not refused: with a most of 100, 150 becomes 100 and -5
  // becomes 0.
  _fields[field].value.SetValue(std::clamp(value, 0, _fields[field].most));
}

void PersistentDataView::ForceReloadFromSaveFile() {
  for (Field& field : _fields) field.value.SetValue(GameManager::Instance().gameData.*field.saved);
  _dirty = false;
  _dataLoaded = true;
}

void PersistentDataView::SafeReloadFromSaveFile() {
  if (!_dataLoaded) ForceReloadFromSaveFile();
}

void PersistentDataView::CommitChanges() {
  if (!_dirty) return Log::Info("{}Data is not dirty. Ignoring commit request.", _logPrefix);
  if (!_dataLoaded) return Log::Info("{}Data was not loaded from disk. Ignoring commit request.", _logPrefix);

  GameManager& game = GameManager::Instance();
  // Clamped here too, because a reload takes saved values over as they are.
  for (const Field& field : _fields) game.gameData.*field.saved = std::clamp(field.value.Value(), 0, field.most);
  game.SaveGameFile();
  _dirty = false;
}

// The order counts: Gold and Gems read fields 0 and 1.
CurrencyPersistentData::CurrencyPersistentData(IntValueReference gold, IntValueReference gems)
    : PersistentDataView("", {gold, &GameData::gold, GorbTools::maxCurrencyVal},
                         {gems, &GameData::gems, GorbTools::maxCurrencyVal}) {}

DrinkingContestPersistentData::DrinkingContestPersistentData(IntValueReference highScore, IntValueReference playCount)
    : PersistentDataView("(DrinkingContestPersistentData) ", {highScore, &GameData::drinkingContestHighScore, INT_MAX},
                         {playCount, &GameData::drinkingContestPlayCount, INT_MAX}) {}

}  // namespace brinewick
