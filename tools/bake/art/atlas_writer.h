#pragma once

#include "art/sheet.h"
#include "engine/render/page_layout.h"

namespace brinewick {

/// Sprites lie in cells on the grid of the small page's texels, with half such a texel of their own edge around them,
/// so that the small page mixes no two sprites.
constexpr int kSpritePadding = (kShrink + 1) / 2;
constexpr int kLargestSprite = kSmallPageSize * kShrink - 2 * kSpritePadding;

/// Writes atlas.json and as many pages as the sprites need. Sprites that are alike, or mirror images, share pixels.
void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory);

}  // namespace brinewick
