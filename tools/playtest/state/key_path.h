#pragma once

#include <string_view>

namespace brinewick {

/// A text that is missing shows as its keys joined by underscores, which no text that we wrote has.
inline bool IsKeyPath(std::string_view text) { return text.find('_') != std::string_view::npos; }

}  // namespace brinewick
