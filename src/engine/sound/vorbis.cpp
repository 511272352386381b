#include "engine/sound/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/sound/audio_clip.h"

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

struct VorbisDecoder::Stream {
  std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis{nullptr, stb_vorbis_close};
};

VorbisDecoder::VorbisDecoder(const std::filesystem::path& file) : _stream(std::make_unique<Stream>()) {
  // No clip of ours lasts ten minutes, so a file that says so is not believed.
  constexpr std::size_t kMostSamples = 600 * kSampleRate;

  _stream->vorbis.reset(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr));
  if (!_stream->vorbis) return;
  // Sized once, because a buffer that grows with a long tune leaves as much again behind in the heap.
  _pcm.channels = stb_vorbis_get_info(_stream->vorbis.get()).channels;
  const auto length = std::min<std::size_t>(stb_vorbis_stream_length_in_samples(_stream->vorbis.get()), kMostSamples);
  _pcm.samples.resize(length * _pcm.channels);
}

VorbisDecoder::~VorbisDecoder() = default;

bool VorbisDecoder::Decode(int frames) {
  if (!_stream->vorbis) return false;
  const std::size_t room = _pcm.samples.size() - _decoded;
  const auto wanted = static_cast<int>(std::min(room, static_cast<std::size_t>(frames) * _pcm.channels));
  if (wanted <= 0) return false;
  const int decoded = stb_vorbis_get_samples_short_interleaved(_stream->vorbis.get(), _pcm.channels,
                                                               _pcm.samples.data() + _decoded, wanted);
  _decoded += static_cast<std::size_t>(decoded) * _pcm.channels;
  return decoded > 0 && _decoded < _pcm.samples.size();
}

Pcm VorbisDecoder::Take() {
  _pcm.samples.resize(_decoded);
  return std::move(_pcm);
}

Pcm DecodeVorbis(const std::filesystem::path& file) {
  VorbisDecoder decoder(file);
  while (decoder.Decode(std::numeric_limits<int>::max() / 8)) {
  }
  return decoder.Take();
}

}  // namespace brinewick
