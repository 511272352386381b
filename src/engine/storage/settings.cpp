#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

#include <cerrno>

#include "engine/storage/files.h"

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
  std::error_code error;
  if (!std::filesystem::exists(_file, error) && !error) return;
  if (std::optional<Values> values = Parse(ReadWholeFile(_file).value_or(""))) {
    _values = std::move(*values);
  } else {
    _unreadable = SetAside(_file);
  }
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

bool Settings::Save() {
  if (!_changed) return true;
  // An unreadable file that could not be moved out of the way is never written over.
  if (_unreadable && _unreadable->aside.empty()) {
    errno = EPERM;
    return false;
  }
  Json document = Json::object();
  for (const auto& [key, value] : _values) {
    Json& stored = document[key];
    std::visit([&stored](const auto& held) { stored = held; }, value);
  }
  _changed = !WriteWholeFile(_file, document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
  return !_changed;
}

}  // namespace brinewick
