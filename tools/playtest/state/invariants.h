#pragma once

#include <string>
#include <vector>

namespace brinewick {

struct GameData;

/// A sentence for everything that must hold of the state and does not. Empty for a healthy village.
std::vector<std::string> BrokenInvariants(const GameData& data);

}  // namespace brinewick
