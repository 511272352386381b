#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace brinewick {

class HeadlessGame;
class Monkey;

/// Carries out one command line and gives what it has to tell, as an object. Throws when it fails.
nlohmann::json RunCommand(const std::string& line, HeadlessGame& game, Monkey& monkey);

}  // namespace brinewick
