#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

/// No file of ours comes near this size, so a larger one is refused unread.
inline constexpr std::size_t kMaxFileSize = 64 << 20;

/// None when the file is missing, too large or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize = kMaxFileSize);
/// The same, and also none for a symbolic link: only a plain file of that very name is read.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& path);

/// Something other than a plain file of that name is there: a folder, a link, a device.
bool IsStray(const std::filesystem::path& path);

/// A checksum to tell damage in a file of ours: a 64-bit FNV-1a.
std::uint64_t ChecksumOf(std::string_view bytes);

/// Writes the file whole or not at all, even if the process is killed. A failure is logged and leaves the old file,
/// and `errno` then tells why. The temporary file beside it is made afresh, so that a link of that name is never
/// followed out of the directory.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// A symbolic link whose target is not there.
bool IsLinkToNothing(const std::filesystem::path& path);

/// A file that could not be read, and the name it was moved to: empty when it could not be moved.
struct SetAsideFile {
  std::filesystem::path file;
  std::filesystem::path aside;
  /// The last good save was taken in its place.
  bool restored = false;
};

/// Renames an unreadable file to a name that is not yet taken and logs where it went.
SetAsideFile SetAside(const std::filesystem::path& path);
/// Renames a file to "NAME.LABEL-NUMBER", the first such name not yet taken; empty when it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view label);

}  // namespace brinewick
