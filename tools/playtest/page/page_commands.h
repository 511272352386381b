#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace brinewick {

class PageGame;

/// Carries out one command line of the page's test build and gives what it has to tell, as an object. Throws when it
/// fails. The commands are the playtest's that look, wait and move the clock; the page touches for itself.
nlohmann::json RunPageCommand(const std::string& line, PageGame& game);

}  // namespace brinewick
