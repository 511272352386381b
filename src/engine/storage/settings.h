#pragma once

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
class Settings {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
  static constexpr std::string_view kJournalName = "save.journal";

  /// Starts from the last commit that the journal beside the file holds, and else from the file. An unreadable file
  /// is set aside; the settings then start from the journal, or empty.
  explicit Settings(std::filesystem::path file);

  /// A value of the other kind counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  const Values& All() const { return _values; }
  /// The unreadable file that was found in place of these settings, if there was one.
  const std::optional<SetAsideFile>& Unreadable() const { return _unreadable; }
  const std::filesystem::path& File() const { return _file; }
  /// True when the values came from the journal: it held a commit whose settings could be read.
  bool FromJournal() const { return _fromJournal; }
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

  /// None unless `text` is a settings file.
  static std::optional<Values> Parse(std::string_view text);

 private:
  /// A file of the commit: what it is to hold, whether it is known to hold that, and whether it is to be written.
  struct Contents {
    std::string bytes;
    bool onDisk = false;
    bool staged = false;
  };

  void Set(std::string_view key, Values::mapped_type value);
  std::string Text() const;
  void Stage(std::string_view name, std::string bytes);

  std::filesystem::path _file;
  Values _values;
  bool _changed = false;
  std::optional<SetAsideFile> _unreadable;
  std::optional<Values> _outdated;
  /// Every file of the commit, the settings among them, by name.
  std::map<std::string, Contents, std::less<>> _files;
  bool _journalUpToDate = false;
  bool _held = false;
  bool _fromJournal = false;
};

}  // namespace brinewick
