#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "engine/storage/persistence.h"
#include "engine/storage/save_counter.h"

namespace brinewick {
namespace {

using Json = nlohmann::json;

template <typename T>
const T* Find(const Settings::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// The key under which the settings file holds its save counter; the values never show it.
constexpr std::string_view kCounterKey = "saveCounter";

bool IsInt(const Json& value) {
  return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                    : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) {
  const std::filesystem::path directory = _file.parent_path();
  const std::filesystem::path journalFile = directory / kJournalName;
  // A folder or a link in the journal's place would stop every save or lead elsewhere: it is neither read nor
  // replaced, but moved out of the way.
  for (const std::filesystem::path& stray : {journalFile, std::filesystem::path(journalFile.string() + ".tmp")}) {
    if (IsStray(stray)) SetAside(stray);
  }
  const std::string name = _file.filename().string();
  std::optional<std::string> text;
  std::optional<Stored> fromFile;
  if (IsLinkToNothing(_file)) {
    // Perhaps its disk is not there today: the link is neither followed nor replaced.
    _unreadable = SetAsideFile{_file, {}};
    Log::Warning("{} is a link to nothing. Nothing will be saved over it.", _file.string());
  } else if (std::error_code error; std::filesystem::exists(_file, error) || error) {
    text = ReadWholeFile(_file);
    if (text) fromFile = Read(*text);
    if (!fromFile) _unreadable = SetAside(_file);
  }
  if (fromFile) _counter = fromFile->counter;

  std::optional<journal::Files> commit = journal::Read(journalFile);
  // No kill leaves every file of a commit missing: they were taken away, to start afresh.
  const auto missing = [&](const journal::File& entry) {
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(directory / entry.name, error));
  };
  if (commit && std::all_of(commit->begin(), commit->end(), missing)) commit.reset();
  if (commit && FinishesCommit(*commit, text)) {
    if (fromFile && fromFile->values != _values) _outdated = std::move(fromFile->values);
  } else if (fromFile) {
    _values = std::move(fromFile->values);
    if (!_files.contains(name)) _files[name] = {{}, std::move(*text), fromFile->counter, fromFile->counter, true, true};
  }
  if (const auto entry = _files.find(name); entry != _files.end()) entry->second.bytes = Text();
}

std::optional<std::uint64_t> Settings::CounterOf(std::string_view name, std::string_view file) const {
  if (name == _file.filename().string()) {
    const std::optional<Stored> stored = Read(file);
    return stored ? std::optional(stored->counter) : std::nullopt;
  }
  const std::optional<save_counter::Counted> counted = save_counter::Split(file);
  return counted ? std::optional(counted->counter) : std::nullopt;
}

bool Settings::FinishesCommit(const journal::Files& commit, const std::optional<std::string>& text) {
  const std::filesystem::path directory = _file.parent_path();
  const std::string name = _file.filename().string();
  enum class Standing { Landed, Unfinished, Replaced };
  std::vector<std::optional<std::string>> onDisk;
  std::vector<Standing> standings;
  for (const journal::File& entry : commit) {
    const std::optional<std::uint64_t> meant = CounterOf(entry.name, entry.bytes);
    // A journal that this game did not write is not finished.
    if (!meant) return false;
    onDisk.push_back(entry.name == name ? text : ReadWholeFile(directory / entry.name));
    const std::optional<std::uint64_t> found = onDisk.back() ? CounterOf(entry.name, *onDisk.back()) : std::nullopt;
    _counter = std::max({_counter, *meant, found.value_or(0)});
    if (!found) {
      standings.push_back(Standing::Unfinished);
    } else if (*meant == 0) {
      // A journal from before the counter: only its bytes tell.
      standings.push_back(onDisk.back() == entry.bytes ? Standing::Landed : Standing::Unfinished);
    } else if (*found == *meant) {
      // The same save, changed since: a village carries a checksum, so it is another one; settings were damaged.
      standings.push_back(onDisk.back() == entry.bytes ? Standing::Landed
                          : entry.name == name         ? Standing::Unfinished
                                                       : Standing::Replaced);
    } else if (*found == entry.before || *found == 0) {
      standings.push_back(Standing::Unfinished);
    } else {
      standings.push_back(Standing::Replaced);
    }
  }
  if (std::find(standings.begin(), standings.end(), Standing::Replaced) != standings.end()) {
    // What the journal holds is older than what was put in its place, and of no use.
    std::error_code error;
    std::filesystem::remove(directory / kJournalName, error);
    Log::Info("The files are newer than the journal beside them, which has been removed.");
    return false;
  }
  const bool finishes = std::find(standings.begin(), standings.end(), Standing::Unfinished) != standings.end();
  for (std::size_t index = 0; index < commit.size(); ++index) {
    const journal::File& entry = commit[index];
    const bool isSettings = entry.name == name;
    if (isSettings && finishes) _values = Read(entry.bytes).value_or(Stored{}).values;
    const std::optional<std::uint64_t> found = onDisk[index] ? CounterOf(entry.name, *onDisk[index]) : std::nullopt;
    // The settings are rewritten from the journal when need be; another file only once the game has looked at it.
    // What the settings are to hold is told by their values, and set once those are known.
    std::string bytes(isSettings ? std::string_view() : save_counter::Split(entry.bytes)->bytes);
    _files[entry.name] = {std::move(bytes),
                          entry.bytes,
                          *CounterOf(entry.name, entry.bytes),
                          found.value_or(0),
                          onDisk[index] == entry.bytes,
                          isSettings};
  }
  // Either the journal holds what the files hold, and the next commit need not write it again unless something
  // changes; or the files are to be made what it holds.
  _journalUpToDate = true;
  _journalSettled = !finishes && std::all_of(commit.begin(), commit.end(), [&](const journal::File& entry) {
    return CounterOf(entry.name, entry.bytes) == entry.before;
  });
  _fromJournal = finishes;
  return finishes;
}

bool Settings::IsOnDisk(std::string_view name) const {
  const auto entry = _files.find(name);
  return entry != _files.end() && entry->second.onDisk;
}

std::optional<Settings::Values> Settings::Parse(std::string_view text) {
  std::optional<Stored> stored = Read(text);
  return stored ? std::optional(std::move(stored->values)) : std::nullopt;
}

std::optional<Settings::Stored> Settings::Read(std::string_view text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  Stored stored;
  for (const auto& [key, value] : document.items()) {
    if (key == kCounterKey) {
      if (!value.is_number_unsigned()) return std::nullopt;
      stored.counter = value.get<std::uint64_t>();
    } else if (value.is_string()) {
      stored.values.emplace(key, value.get<std::string>());
    } else if (IsInt(value)) {
      stored.values.emplace(key, value.get<int>());
    } else {
      return std::nullopt;
    }
  }
  return stored;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(_values, key);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(_values, key);
  return value ? *value : std::string(fallback);
}

void Settings::Set(std::string_view key, Values::mapped_type value) {
  const auto [entry, isNew] = _values.try_emplace(std::string(key));
  _changed |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Settings::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void Settings::SetCompanion(std::string_view name, std::string bytes) { Stage(name, std::move(bytes)); }

const std::string* Settings::Companion(std::string_view name) const {
  const auto entry = _files.find(name);
  return entry == _files.end() || name == _file.filename().string() ? nullptr : &entry->second.bytes;
}

void Settings::Stage(std::string_view name, std::string bytes) {
  const auto [entry, isNew] = _files.try_emplace(std::string(name));
  Contents& contents = entry->second;
  contents.staged = true;
  if (!isNew && contents.bytes == bytes) return;
  if (isNew) {
    // Which file the commit replaces, so that a start can tell it from one put there since.
    const std::optional<std::string> file = ReadWholeFile(_file.parent_path() / name);
    contents.diskCounter = file ? CounterOf(name, *file).value_or(0) : 0;
  }
  contents.bytes = std::move(bytes);
  contents.counter = 0;
  contents.onDisk = false;
  _journalUpToDate = false;
}

std::string Settings::Text(std::optional<std::uint64_t> counter) const {
  Json document = Json::object();
  for (const auto& [key, value] : _values) {
    Json& stored = document[key];
    std::visit([&stored](const auto& held) { stored = held; }, value);
  }
  if (counter) document[kCounterKey] = *counter;
  return document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Settings::WriteJournal() {
  // Each file that changed carries the number of this commit; if it is not written, the next one takes another.
  const std::uint64_t counter = _counter + 1;
  journal::Files commit;
  bool unsettled = false;
  for (auto& [name, contents] : _files) {
    if (contents.counter == 0) {
      contents.file = name == _file.filename().string() ? Text(counter) : save_counter::Append(contents.bytes, counter);
    }
    const std::uint64_t before = contents.onDisk ? contents.counter : contents.diskCounter;
    commit.push_back({name, contents.file, contents.counter == 0 ? contents.diskCounter : before});
    unsettled |= !contents.onDisk;
  }
  if (!journal::Write(_file.parent_path() / kJournalName, commit)) return false;
  for (auto& [name, contents] : _files) {
    if (contents.counter == 0) contents.counter = counter;
  }
  _counter = counter;
  _journalUpToDate = true;
  _journalSettled = !unsettled;
  return true;
}

void Settings::SaveAndSettle() {
  const bool landed =
      Save() && std::all_of(_files.begin(), _files.end(), [](const auto& entry) { return entry.second.onDisk; });
  // Written again with every file as it now is, the journal finishes nothing, whatever is put in their place.
  if (landed && !_journalSettled) WriteJournal();
}

bool Settings::Save() {
  if (std::exchange(_changed, false)) Stage(_file.filename().string(), Text());
  const bool behind = std::any_of(_files.begin(), _files.end(),
                                  [](const auto& entry) { return entry.second.staged && !entry.second.onDisk; });
  // Nothing is left to write; but what was written last may not be kept yet, where storage keeps it after the write.
  if (_journalUpToDate && !behind) return PersistWrites();
  // An unreadable file that could not be moved out of the way is never written over.
  if (_held || (_unreadable && _unreadable->aside.empty())) {
    errno = EPERM;
    return false;
  }
  const std::filesystem::path directory = _file.parent_path();
  if (!_journalUpToDate && !WriteJournal()) return false;
  // From here on the change is made; a file that cannot be written yet is finished from the journal, by the next
  // call or the next start.
  bool written = true;
  int reason = 0;
  for (auto& [name, contents] : _files) {
    if (!contents.staged || contents.onDisk) continue;
    contents.onDisk = WriteWholeFile(directory / name, contents.file);
    if (contents.onDisk) contents.diskCounter = contents.counter;
    if (!contents.onDisk) reason = errno;
    written &= contents.onDisk;
  }
  errno = reason;
  return written;
}

}  // namespace brinewick
