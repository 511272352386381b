#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "engine/storage/persistence.h"

namespace brinewick {
namespace {

using Json = nlohmann::json;

template <typename T>
const T* Find(const Settings::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool IsInt(const Json& value) {
  return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                    : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) {
  const std::filesystem::path directory = _file.parent_path();
  const std::string name = _file.filename().string();
  std::optional<std::string> text;
  std::optional<Values> fromFile;
  if (IsLinkToNothing(_file)) {
    // Perhaps its disk is not there today: the link is neither followed nor replaced.
    _unreadable = SetAsideFile{_file, {}};
    Log::Warning("{} is a link to nothing. Nothing will be saved over it.", _file.string());
  } else if (std::error_code error; std::filesystem::exists(_file, error) || error) {
    text = ReadWholeFile(_file);
    if (text) fromFile = Parse(*text);
    if (!fromFile) _unreadable = SetAside(_file);
  }

  std::optional<journal::Files> commit = journal::Read(directory / kJournalName);
  // No kill leaves every file of a commit missing: they were taken away, to start afresh.
  const auto missing = [&](const auto& entry) {
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(directory / entry.first, error));
  };
  if (commit && std::all_of(commit->begin(), commit->end(), missing)) commit.reset();
  std::optional<Values> fromJournal;
  for (const auto& [file, bytes] : commit.value_or(journal::Files{})) {
    if (file == name) fromJournal = Parse(bytes);
  }
  if (!fromJournal) {
    if (fromFile) _values = std::move(*fromFile);
    if (text && fromFile) _files[name] = {std::move(*text), true, true};
    return;
  }
  // The journal is written before the files, so it is never older than they are: a file that differs from it was cut
  // short, or is damaged.
  _values = std::move(*fromJournal);
  if (fromFile && *fromFile != _values) _outdated = std::move(fromFile);
  for (auto& [file, bytes] : *commit) {
    // The settings are rewritten from the journal when need be; another file only once the game has looked at it.
    const bool onDisk = file == name ? text == bytes : ReadWholeFile(directory / file) == bytes;
    _files[file] = {std::move(bytes), onDisk, file == name};
  }
  _journalUpToDate = true;
  _fromJournal = true;
}

std::optional<Settings::Values> Settings::Parse(std::string_view text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (IsInt(value)) {
      values.emplace(key, value.get<int>());
    } else {
      return std::nullopt;
    }
  }
  return values;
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
  entry->second.staged = true;
  if (!isNew && entry->second.bytes == bytes) return;
  entry->second = {std::move(bytes), false, true};
  _journalUpToDate = false;
}

std::string Settings::Text() const {
  Json document = Json::object();
  for (const auto& [key, value] : _values) {
    Json& stored = document[key];
    std::visit([&stored](const auto& held) { stored = held; }, value);
  }
  return document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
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
  if (!_journalUpToDate) {
    journal::Files commit;
    for (const auto& [name, contents] : _files) commit.emplace_back(name, contents.bytes);
    if (!journal::Write(directory / kJournalName, commit)) return false;
    _journalUpToDate = true;
  }
  // From here on the change is made; a file that cannot be written yet is finished from the journal, by the next
  // call or the next start.
  bool written = true;
  int reason = 0;
  for (auto& [name, contents] : _files) {
    if (!contents.staged || contents.onDisk) continue;
    contents.onDisk = WriteWholeFile(directory / name, contents.bytes);
    if (!contents.onDisk) reason = errno;
    written &= contents.onDisk;
  }
  errno = reason;
  return written;
}

}  // namespace brinewick
