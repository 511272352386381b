#pragma once

#include <filesystem>

namespace brinewick {

/// Packs the sprites of every sheet (.svg) and sprite table (.sprites) under `source` into atlas.json and its pages.
/// Sheets that `cache` already holds are not rendered again. A fault throws, naming the file it lies in.
void BakeArt(const std::filesystem::path& source, const std::filesystem::path& output,
             const std::filesystem::path& cache);

}  // namespace brinewick
