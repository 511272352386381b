#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

/// No file of ours comes near this size, so a larger one is refused unread.
inline constexpr std::size_t kMaxFileSize = 64 << 20;

/// None when the file is missing, too large or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize = kMaxFileSize);

/// Writes the file whole or not at all, even if the process is killed. A failure is logged and leaves the old file,
/// and `errno` then tells why.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// A file that could not be read, and the name it was moved to: empty when it could not be moved.
struct SetAsideFile {
  std::filesystem::path file;
  std::filesystem::path aside;
};

/// Renames an unreadable file to a name that is not yet taken and logs where it went.
SetAsideFile SetAside(const std::filesystem::path& path);

}  // namespace brinewick
