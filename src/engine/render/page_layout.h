#pragma once

#include <cstddef>

// How pictures lie on the pages of the atlas. The bake and the game both go by this, and it includes nothing of either.

namespace brinewick {

/// The side of every page, in pixels.
inline constexpr int kPageSize = 2048;
/// Each page is kept a second time, this many times smaller, for what is drawn small. Nothing lies between the two:
/// a slot shows its item at a third, and a halved copy would cost more than twice the memory.
inline constexpr int kShrink = 3;
inline constexpr int kSmallPageSize = kPageSize / kShrink;
inline constexpr int kSmallPagesPerLayer = kShrink * kShrink;

/// The typeface has the foot of the first page, from this row down.
inline constexpr int kFontPage = 0;
inline constexpr int kFontTop = 472 * kShrink;

/// The page-sized layers of texture that so many pages take together with their small copies.
constexpr int LayersFor(int pages) { return pages + (pages + kSmallPagesPerLayer - 1) / kSmallPagesPerLayer; }
inline constexpr std::size_t kBytesPerLayer = std::size_t{4} * kPageSize * kPageSize;

}  // namespace brinewick
