#pragma once

#include <filesystem>

namespace brinewick {

/// Turns a typeface into font.png, a page of distance fields, and font.json, their measures. Throws on failure.
void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& directory);

}  // namespace brinewick
