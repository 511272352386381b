#pragma once

#include <array>
#include <string_view>

#include "foundation/variables/shared_variable.h"

namespace brinewick {

struct GameData;

/// Holds changes back until it is told to save them.
class IDeferredDataSaver {
 public:
  virtual void CommitChanges() = 0;

 protected:
  ~IDeferredDataSaver() = default;
};

/// A working copy of two numbers of the saved state, which a scene changes freely and writes back when it chooses.
class PersistentDataView : public IDeferredDataSaver {
 public:
  /// Discards what was not committed.
  void ForceReloadFromSaveFile();
  /// Loads only if nothing was ever loaded.
  void SafeReloadFromSaveFile();
  /// Saves, but only what was loaded and then changed.
  void CommitChanges() final;

 protected:
  struct Field {
    IntValueReference value;
    int GameData::*saved;
    int most;
  };

  PersistentDataView(std::string_view logPrefix, Field first, Field second)
      : _logPrefix(logPrefix), _fields{first, second} {}
  ~PersistentDataView() = default;

  int Get(int field) const { return _fields[field].value.Value(); }
  void Set(int field, int value);

 private:
  std::string_view _logPrefix;
  std::array<Field, 2> _fields;
  bool _dirty = false;
  bool _dataLoaded = false;
};

/// A working copy of the player's gold and gems. Hand it shared variables so that texts can observe them.
class CurrencyPersistentData final : public PersistentDataView {
 public:
  explicit CurrencyPersistentData(IntValueReference gold = {}, IntValueReference gems = {});

  int Gold() const { return Get(0); }
  int Gems() const { return Get(1); }
  void SetGold(int gold) { Set(0, gold); }
  void SetGems(int gems) { Set(1, gems); }
};

/// A working copy of the drinking contest's high score and play count.
class DrinkingContestPersistentData final : public PersistentDataView {
 public:
  explicit DrinkingContestPersistentData(IntValueReference highScore = {}, IntValueReference playCount = {});

  int HighScore() const { return Get(0); }
  int PlayCount() const { return Get(1); }
  void SetHighScore(int highScore) { Set(0, highScore); }
  void SetPlayCount(int playCount) { Set(1, playCount); }
};

}  // namespace brinewick
