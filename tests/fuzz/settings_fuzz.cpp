#include "fuzz/fuzz_game.h"

// Settings that parse are then started from, which reaches the stored days, stamps and sequences.
void brinewick::Fuzz(std::string_view input) {
  const std::optional<Settings::Values> values = Settings::Parse(input);
  if (!values) return;
  GameManager::DestroyInstance();
  Settings& settings = Host::Get().settings;
  std::filesystem::remove(Host::Get().dataDirectory / "fuzzed.json");
  settings = Settings(Host::Get().dataDirectory / "fuzzed.json");
  for (const auto& [key, value] : *values) {
    if (const int* number = std::get_if<int>(&value)) {
      settings.SetInt(key, *number);
    } else {
      settings.SetString(key, std::get<std::string>(value));
    }
  }
  PlayOn();
}
