#include "engine/sound/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace brinewick {

int ReadVorbisLength(const std::filesystem::path& file) {
  // The last page of a stream is flagged as such, and its header counts all the samples up to its end.
  constexpr std::string_view kLastPages[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};
  constexpr std::uintmax_t kLongestPage = 65307;
  constexpr std::size_t kCountOffset = 6;
  constexpr std::size_t kCountBytes = 8;

  std::string tail(std::min(std::filesystem::file_size(file), kLongestPage), '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));

  for (const std::string_view mark : kLastPages) {
    const std::size_t page = tail.rfind(mark);
    if (page == std::string::npos || page + kCountOffset + kCountBytes > tail.size()) continue;
    std::uint64_t count = 0;
    for (std::size_t i = kCountBytes; i-- > 0;) {
      count = count << 8 | static_cast<unsigned char>(tail[page + kCountOffset + i]);
    }
    if (count > 0 && count <= std::numeric_limits<int>::max()) return static_cast<int>(count);
  }
  throw std::runtime_error("The sound " + file.string() + " is broken");
}

Pcm DecodeVorbis(const std::filesystem::path& file) {
  Pcm pcm;
  int rate = 0;
  short* samples = nullptr;
  const int length = stb_vorbis_decode_filename(file.c_str(), &pcm.channels, &rate, &samples);
  if (length > 0) pcm.samples.assign(samples, samples + static_cast<std::size_t>(length) * pcm.channels);
  std::free(samples);
  return pcm;
}

}  // namespace brinewick
