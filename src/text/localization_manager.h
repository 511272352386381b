#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace brinewick {

struct TextNode;

/// The keys from the root of the text tree down to one text.
using KeyPath = std::initializer_list<std::string_view>;

/// Holds the game's texts and finds them by key path. Look-ups go to the manager that was made last.
class LocalizationManager {
 public:
  LocalizationManager();
  ~LocalizationManager();
  LocalizationManager(const LocalizationManager&) = delete;
  LocalizationManager& operator=(const LocalizationManager&) = delete;

  /// Loads the text asset of that name. A missing or unreadable one is logged and changes nothing.
  void LoadLocalizationFile(std::string_view fileName);
  void LoadJson(std::string_view json);

  /// The text at `keyPath`. A missing text shows as its keys joined by "_"; with nothing loaded it is empty.
  static std::string GetLocalizedText(KeyPath keyPath);

 private:
  std::unique_ptr<TextNode> _localizationData;
};

/// A text of the interface: `UiText("Village", "Docks", "RaidBtn")`.
template <class... Keys>
std::string UiText(const Keys&... keys) {
  return LocalizationManager::GetLocalizedText({"UI", keys...});
}

}  // namespace brinewick
