#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brinewick {

/// The whole contents of several files of one directory, kept in one more file beside them. Written whole or not at
/// all, it is the single point at which a change of those files is made: what happens to the files themselves after
/// that can always be finished from it.
namespace journal {

/// A file by its name in the directory: what it is to hold, and the save counter of what it held when the journal
/// was written (0 when it held nothing known). A file that still holds that was not yet replaced.
struct File {
  std::string name;
  std::string bytes;
  std::uint64_t before = 0;

  bool operator==(const File&) const = default;
};
using Files = std::vector<File>;

/// False, with `errno` telling why, when the journal could not be written; the previous one is then unchanged.
bool Write(const std::filesystem::path& path, const Files& files);

/// None when the file is missing, damaged, names a file outside its own directory, or is anything but a plain file:
/// a link is never followed.
std::optional<Files> Read(const std::filesystem::path& path);

}  // namespace journal
}  // namespace brinewick
