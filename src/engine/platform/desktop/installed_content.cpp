/*
 * Finds content relative to the running executable: /opt/x/bin/game gives
 * /opt/x/share/games/brinewick, whatever the working directory.
 */
#include "engine/storage/data_directory.h"

namespace brinewick {

std::filesystem::path InstalledContentDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/games/brinewick";
}

bool ContentComesLater() { return false; }

}  // namespace brinewick
