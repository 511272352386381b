#pragma once

#include <filesystem>

namespace brinewick {

/// How the rows of a picture are filtered before they are compressed.
enum class PngRowFilter { None, Up };

/// Writes RGBA pixels, four bytes each from the top row down, at zlib's strongest, so that a phone downloads as few
/// bytes as the picture allows. The pages of sprites come out smallest unfiltered, the typeface's each row taken from
/// the one above. Throws on failure.
void WriteCompactPng(const std::filesystem::path& file, int width, int height, const void* pixels, PngRowFilter filter);

}  // namespace brinewick
