#pragma once

#include "art/sheet.h"

namespace brinewick {

/// Reads a table that builds sprites out of libraries of shapes, and gives one sheet for each of its groups.
/// content/art/README.md describes the table's form. A fault throws, naming its line.
std::vector<Sheet> ComposeSheets(const std::filesystem::path& table);

}  // namespace brinewick
