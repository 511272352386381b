#pragma once

#include <filesystem>

namespace brinewick {

/// A content directory with the real typeface and a few plain sprites on two pages, each with its pivot in the middle:
/// - `White`: opaque, 2 units square;
/// - `Quarters`: the same, red and green above, blue and white below;
/// - `Frame`: 3 units square, a red border 1 unit wide around a middle that is green on the left, blue on the right;
/// - `Ball`: a white disc 64 pixels across;
/// - `Backdrop` (opaque) and `Haze` (half clear): 540 by 960 pixels, as large as a 9:16 screen.
const std::filesystem::path& PlainArtworkDirectory();

}  // namespace brinewick
