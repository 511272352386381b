#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brinewick {

/// Both throw on failure. An interrupted write leaves the old file, so a later bake never reads half of one.
std::string ReadSource(const std::filesystem::path& file);
void WriteBaked(const std::filesystem::path& file, std::string_view bytes);

}  // namespace brinewick
