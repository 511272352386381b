/*
 * Creates and checks the data directory, then claims it for one process. The order matters: the
 * directory is made and tested first, then opened, and the lock is taken on that open descriptor.
 * The claim lasts while the descriptor stays open, so the lock object must live as long as the
 * directory is in use. Choosing the default location is separate and reads only the environment.
 */
#include "engine/storage/data_directory.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"

namespace brinewick {
namespace {

/// A directory that can be read but not written is still played from: each save fails, and the player is told.
const std::filesystem::path& MadeReadable(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("The data directory {} cannot be written: {}.", directory.string(), error.message()));
  }
  // On a directory, X_OK is the right to reach the files inside; R_OK alone would only let their
  // names be listed.
  if (access(directory.c_str(), R_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format("The data directory {} cannot be read: {}.", directory.string(),
                                         std::generic_category().message(errno)));
  }
  if (access(directory.c_str(), W_OK) != 0) {
    Log::Warning("The data directory {} cannot be written: {}.", directory.string(),
                 std::generic_category().message(errno));
  }
  return directory;
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
    : _directory(MadeReadable(directory), O_RDONLY | O_DIRECTORY) {
  // A file system without locks is no reason not to play.
  if (flock(_directory.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is already using {}.", directory.string()));
  }
}

std::filesystem::path UserDataDirectory(const char* name) {
  // A relative or empty value is passed over: XDG_DATA_HOME=data with HOME=/home/me gives
  // /home/me/.local/share/ and the name.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::filesystem::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".local/share" / name;
  throw std::runtime_error("There is no home directory to save in. Name a data directory with --data-dir.");
}

}  // namespace brinewick
