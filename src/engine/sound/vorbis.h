#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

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

/// Decodes a file a little at a time, for a sound too long to be held decoded.
class VorbisStream {
 public:
  /// Reads only the headers. A broken file gives a stream that has ended.
  explicit VorbisStream(const std::filesystem::path& file);

  int Channels() const { return _channels; }
  /// Moves to a sample of each channel; false when the file cannot go there.
  bool Seek(int position);
  /// Fills `samples` with interleaved samples from where it is, and gives how many of each channel it decoded: fewer
  /// than asked for only at the end of the file.
  int Read(std::span<short> samples);

 private:
  struct Close {
    void operator()(stb_vorbis* stream) const;
  };

  std::unique_ptr<stb_vorbis, Close> _stream;
  int _channels = 1;
};

}  // namespace brinewick
