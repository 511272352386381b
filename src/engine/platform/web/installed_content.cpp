#include "engine/storage/data_directory.h"

namespace brinewick {

// The site's package puts the content here.
std::filesystem::path InstalledContentDirectory() { return "/share/games/brinewick"; }

}  // namespace brinewick
