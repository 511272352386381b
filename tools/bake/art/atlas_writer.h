#pragma once

#include <set>
#include <string>

#include "art/sheet.h"
#include "engine/render/page_layout.h"

namespace brinewick {

constexpr int kLargestSprite = kSmallPageSize * kShrink - 2 * kSpritePadding;

/// Writes atlas.json and as many pages as the sprites need. Sprites that are alike, or mirror images, share pixels.
/// Those named in `first` have the first pages to themselves, so that a download of those pages can draw them all.
void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& directory,
                const std::set<std::string, std::less<>>& first = {});

}  // namespace brinewick
