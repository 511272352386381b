#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brinewick {

/// The whole contents of several files of one directory, kept in one more file beside them. Written whole or not at
/// all, it is the single point at which a change of those files is made: what happens to the files themselves after
/// that can always be finished from it.
namespace journal {

/// Each file's name in the directory, and its contents.
using Files = std::vector<std::pair<std::string, std::string>>;

/// False, with `errno` telling why, when the journal could not be written; the previous one is then unchanged.
bool Write(const std::filesystem::path& path, const Files& files);

/// None when the file is missing, damaged, or names a file outside its own directory.
std::optional<Files> Read(const std::filesystem::path& path);

}  // namespace journal
}  // namespace brinewick
