#pragma once

#include "art/sheet.h"

namespace brinewick {

constexpr int kPageSize = 2048;
/// A texel of the second mip level covers four pixels. Sprites lie in cells on that grid, with half a texel of their
/// own edge around them, so that no level mixes two sprites.
constexpr int kCellGrid = 4;
constexpr int kSpritePadding = kCellGrid / 2;
constexpr int kLargestSprite = kPageSize - 2 * kSpritePadding;

/// Writes atlas.json and as many pages as the sprites need. Sprites with the same pixels share them.
void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory);

}  // namespace brinewick
