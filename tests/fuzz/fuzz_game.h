#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {

/// A game that logs and saves nothing, in the directory that scripts/fuzz made for it.
inline GameManager& FuzzedGame() {
  static Host host = [] {
    Log::PrintFrom(LogType::Exception);
    const char* directory = std::getenv("BRINEWICK_FUZZ_DIR");
    return Host({.dataDirectory = directory ? directory : "fuzz-data",
                 .seed = 1,
                 .manualTime = UtcTime(std::chrono::years(56))});
  }();
  host.withoutSavesOrIntro = true;
  // Loaded again after a fuzzer dropped it.
  return GameManager::HasInstance() ? GameManager::Instance() : GameManager::Load();
}

/// Whatever was accepted has to be good enough to play with.
inline void PlayOn() {
  for (int visit = 0; visit < 2; ++visit) {
    Host::Get().AdvanceClock(13 * 3600);
    FuzzedGame().OnAppPaused(false);
    Player().TendTheVillage();
  }
}

void Fuzz(std::string_view input);

}  // namespace brinewick
