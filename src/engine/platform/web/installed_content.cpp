#include "engine/storage/data_directory.h"

namespace brinewick {

// The site's package puts the content here.
std::filesystem::path InstalledContentDirectory() { return "/share/games/brinewick"; }

// The page fetches the atlas pages that the first frame does not draw behind play.
bool ContentComesLater() { return true; }

}  // namespace brinewick
