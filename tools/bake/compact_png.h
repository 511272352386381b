#pragma once

#include <filesystem>

namespace brinewick {

/// How the rows of a picture are filtered before they are compressed.
enum class PngRowFilter { None, Up };

/// What the file keeps of each pixel: all four channels, or the red and the alpha of a grey picture, whose red, green
/// and blue are always the same. A reader gets the same pixels back from either.
enum class PngChannels { Rgba, GreyAlpha };

/// Writes RGBA pixels, four bytes each from the top row down, at zlib's strongest, so that a phone downloads as few
/// bytes as the picture allows. The pages of sprites come out smallest unfiltered, the typeface's each row taken from
/// the one above. Throws on failure.
void WriteCompactPng(const std::filesystem::path& file, int width, int height, const void* pixels, PngRowFilter filter,
                     PngChannels channels = PngChannels::Rgba);

}  // namespace brinewick
