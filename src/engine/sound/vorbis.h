#pragma once

#include <filesystem>
#include <vector>

namespace brinewick {

/// A decoded sound, its channels interleaved.
struct Pcm {
  std::vector<short> samples;
  int channels = 1;
};

/// The samples a channel of an Ogg Vorbis file holds, found without decoding it. Throws when the file is broken.
int ReadVorbisLength(const std::filesystem::path& file);

/// Gives no samples when the file is broken.
Pcm DecodeVorbis(const std::filesystem::path& file);

}  // namespace brinewick
