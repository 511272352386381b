#pragma once

#include "art/sheet.h"
#include "engine/render/page_layout.h"

namespace brinewick {

constexpr int kLargestSprite = kSmallPageSize * kShrink - 2 * kSpritePadding;

/// Writes atlas.json and as many pages as the sprites need. Sprites that are alike, or mirror images, share pixels.
void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory);

}  // namespace brinewick
