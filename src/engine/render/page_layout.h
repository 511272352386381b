#pragma once

#include <cstddef>

// How pictures lie on the pages of the atlas. The bake and the game both go by this, and it includes nothing of either.

namespace brinewick {

/// The side of every page, in pixels.
inline constexpr int kPageSize = 2048;
/// What is drawn small is drawn from a copy this many times smaller, which the game makes in what the pages leave
/// free. Nothing lies between the two: a slot shows its item at a third, and a halved copy would cost more than twice
/// the memory.
inline constexpr int kShrink = 3;
inline constexpr int kSmallPageSize = kPageSize / kShrink;
/// Sprites lie in cells on a grid of kShrink pixels, with half a small texel of their own edge around them, so that
/// the small copy of a cell mixes no two sprites.
inline constexpr int kSpritePadding = (kShrink + 1) / 2;

/// The typeface has the foot of the first page, from this row down.
inline constexpr int kFontPage = 0;
inline constexpr int kFontTop = 472 * kShrink;

/// What a page takes as a layer of texture.
inline constexpr std::size_t kBytesPerPage = std::size_t{4} * kPageSize * kPageSize;

}  // namespace brinewick
