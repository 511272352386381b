#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brinewick {

class GameManager;

/// Every field of the state and the four stored lists, each under its own name. Codes and states are member names.
nlohmann::json DumpState(const GameManager& game);

}  // namespace brinewick
