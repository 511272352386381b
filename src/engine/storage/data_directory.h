#pragma once

#include <filesystem>

#include "engine/storage/descriptor.h"

namespace brinewick {

/// The claim of one running game on its data directory. The system lets go of it however the process ends.
class DataDirectoryLock {
 public:
  /// Makes the directory if need be. Throws when it cannot be made or read, or another game has it.
  explicit DataDirectoryLock(const std::filesystem::path& directory);

 private:
  Descriptor _directory;
};

/// The folder `name` in the user's XDG data directory.
std::filesystem::path UserDataDirectory(const char* name);

/// share/games/brinewick/ beside the folder that holds the running program.
std::filesystem::path InstalledContentDirectory();
/// True where part of the content may arrive after the game has started, as a web page's does behind play. Elsewhere
/// a file that is not there is missing.
bool ContentComesLater();

}  // namespace brinewick
