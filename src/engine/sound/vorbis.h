#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace brinewick {

/// A decoded sound, its channels interleaved.
struct Pcm {
  std::vector<short> samples;
  int channels = 1;
};

/// The samples a channel of an Ogg Vorbis file holds, found without decoding it. Throws when the file is broken.
int ReadVorbisLength(const std::filesystem::path& file);

/// Decodes an Ogg Vorbis file a piece at a time, so that the work can be spread over frames.
class VorbisDecoder {
 public:
  /// Gives no samples when the file is broken.
  explicit VorbisDecoder(const std::filesystem::path& file);
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;
  ~VorbisDecoder();

  /// Decodes up to `frames` more samples of each channel; false once there are no more.
  bool Decode(int frames);
  /// What has been decoded.
  Pcm Take();

 private:
  struct Stream;
  std::unique_ptr<Stream> _stream;
  Pcm _pcm;
  std::size_t _decoded = 0;
};

/// Gives no samples when the file is broken.
Pcm DecodeVorbis(const std::filesystem::path& file);

}  // namespace brinewick
