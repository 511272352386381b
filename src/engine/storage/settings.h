#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"

namespace brinewick {

/// Whole numbers and texts kept by key between runs. Changes reach the file when `Save` is called.
class Settings {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  /// An unreadable file is set aside and the settings start empty.
  explicit Settings(std::filesystem::path file);

  /// A value of the other kind counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// The unreadable file that was found in place of these settings, if there was one.
  const std::optional<SetAsideFile>& Unreadable() const { return _unreadable; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  /// Writes the file if anything has changed; false, with `errno` telling why, when that failed.
  bool Save();

  /// None unless `text` is a settings file.
  static std::optional<Values> Parse(std::string_view text);

 private:
  void Set(std::string_view key, Values::mapped_type value);

  std::filesystem::path _file;
  Values _values;
  bool _changed = false;
  std::optional<SetAsideFile> _unreadable;
};

}  // namespace brinewick
