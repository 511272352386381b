#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"
#include "engine/storage/journal.h"

namespace brinewick {

/// Whole numbers and texts kept by key between runs, and the files that are saved with them. Changes reach the disk
/// when `Save` is called, in one commit: after a kill at any instant, or a write that fails for want of room, the
/// settings and their companions on disk are always what one `Save` left, never part of one and part of another.
///
/// A commit is first written whole to the journal, then file by file; each file carries the save counter (see
/// save_counter.h). A start finishes the journal's commit only when a file of it did not land: missing, unreadable,
/// or still the one that the commit was to replace. Files that are newer than the journal, or other than the ones it
/// was to replace, were put there since, from a backup or another machine: they are kept, and the journal of an older
/// village is removed.
class Settings {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
  static constexpr std::string_view kJournalName = "save.journal";

  /// Starts from the file, or from the journal beside it when that finishes a commit that did not land. An unreadable
  /// file is set aside; the settings then start from the journal, or empty. Anything but a plain file in the journal's
  /// place is set aside unread.
  explicit Settings(std::filesystem::path file);

  /// A value of the other kind counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  const Values& All() const { return _values; }
  /// The unreadable file that was found in place of these settings, if there was one.
  const std::optional<SetAsideFile>& Unreadable() const { return _unreadable; }
  const std::filesystem::path& File() const { return _file; }
  /// True when the start finishes the journal's commit: the values and companions are the journal's.
  bool FromJournal() const { return _fromJournal; }
  /// The save counter of the last commit, or of the newest file found at the start.
  std::uint64_t Counter() const { return _counter; }
  /// Whether the file of that name is known to hold what the commit holds.
  bool IsOnDisk(std::string_view name) const;
  /// What the settings file itself held, when that was readable and not what the journal holds.
  const std::optional<Values>& Outdated() const { return _outdated; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  /// A file beside the settings, by its name, whose contents every later `Save` writes with them.
  void SetCompanion(std::string_view name, std::string bytes);
  /// What a companion is to hold: at the start, what the journal kept of it. None for a file that is not one.
  const std::string* Companion(std::string_view name) const;
  /// From now on nothing is written: a file that must not be replaced is in the way.
  void Hold() { _held = true; }

  /// Writes what has changed; false, with `errno` telling why, when that failed, or when the storage under the files
  /// does not keep them (see persistence.h). After a failure the next call tries again, even with nothing new.
  bool Save();
  /// Writes what has changed, and then marks in the journal that every file of it has landed: the game is closing, and
  /// no save of it is left to finish. Files put back from a backup are then kept, however recent.
  void SaveAndSettle();

  /// None unless `text` is a settings file.
  static std::optional<Values> Parse(std::string_view text);

 private:
  /// A file of the commit: what it is to hold, and as which file; the save counter of that and of what is on disk;
  /// whether the disk is known to hold it, and whether it is to be written. A counter of 0 is not yet given.
  struct Contents {
    std::string bytes;
    std::string file;
    std::uint64_t counter = 0;
    std::uint64_t diskCounter = 0;
    bool onDisk = false;
    bool staged = false;
  };
  /// The values of a settings file, and its save counter.
  struct Stored {
    Values values;
    std::uint64_t counter = 0;
  };
  static std::optional<Stored> Read(std::string_view text);

  void Set(std::string_view key, Values::mapped_type value);
  std::string Text(std::optional<std::uint64_t> counter = std::nullopt) const;
  void Stage(std::string_view name, std::string bytes);
  /// The save counter that the file of that name holds; none when it cannot be read.
  std::optional<std::uint64_t> CounterOf(std::string_view name, std::string_view file) const;
  /// Writes the journal of what the files are to hold; false, with `errno` telling why, when that failed.
  bool WriteJournal();
  /// Takes the journal's commit, or only the files as they are, and tells which.
  bool FinishesCommit(const journal::Files& commit, const std::optional<std::string>& text);

  std::filesystem::path _file;
  Values _values;
  bool _changed = false;
  std::optional<SetAsideFile> _unreadable;
  std::optional<Values> _outdated;
  /// Every file of the commit, the settings among them, by name.
  std::map<std::string, Contents, std::less<>> _files;
  bool _journalUpToDate = false;
  /// The journal on disk holds every file as it is on disk: it has nothing to finish.
  bool _journalSettled = false;
  bool _held = false;
  bool _fromJournal = false;
  std::uint64_t _counter = 0;
};

}  // namespace brinewick
