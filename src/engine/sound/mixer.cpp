#include "engine/sound/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/platform/sound_device_extensions.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/vorbis.h"
#include "engine/storage/descriptor.h"

namespace brinewick {
namespace {

ALint Property(VoiceId voice, ALenum name) {
  ALint value = 0;
  alGetSourcei(voice, name, &value);
  return value;
}

/// Sends standard error nowhere while it lasts.
class MutedStandardError {
 public:
  MutedStandardError() {
    const Descriptor nowhere("/dev/null", O_WRONLY);
    if (nowhere && _kept >= 0) dup2(nowhere.Number(), STDERR_FILENO);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    if (_kept < 0) return;
    dup2(_kept, STDERR_FILENO);
    close(_kept);
  }

 private:
  int _kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

ALenum FormatOf(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

}  // namespace

/// A voice that plays a file as it is decoded, a buffer at a time, with its loop made here rather than by the device.
class Mixer::Stream {
 public:
  Stream(VoiceId voice, const std::filesystem::path& file, int length, int position, bool loop)
      : _voice(voice), _decoder(file), _length(length), _head(position), _loop(loop) {
    alGenBuffers(static_cast<ALsizei>(_idle.size()), _idle.data());
    if (!_decoder.Seek(position)) _ended = true;
    _scratch.resize(static_cast<std::size_t>(kChunk) * _decoder.Channels());
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    alSourceStop(_voice);
    alSourcei(_voice, AL_BUFFER, 0);
    std::vector<ALuint> buffers(_queued.begin(), _queued.end());
    buffers.insert(buffers.end(), _idle.begin(), _idle.begin() + static_cast<std::ptrdiff_t>(_idleCount));
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  }

  void Apply(const Settings& settings) {
    if (settings.loop && !_loop) _ended = false;
    _loop = settings.loop;
    _held = settings.held;
  }

  /// Queues decoded buffers until it is some way ahead, at most `most` of them at a time, and starts the voice again
  /// if it ran dry.
  void Fill(int most) {
    Reclaim();
    for (int filled = 0; filled < most && _idleCount > 0 && !_ended; ++filled) {
      const int count = Decode();
      if (count == 0) break;
      const ALuint buffer = _idle[--_idleCount];
      alBufferData(buffer, FormatOf(_decoder.Channels()), _scratch.data(),
                   static_cast<ALsizei>(static_cast<std::size_t>(count) * _decoder.Channels() * sizeof(short)),
                   kSampleRate);
      alSourceQueueBuffers(_voice, 1, &buffer);
      _queued.push_back(buffer);
      _counts.push_back(count);
    }
    if (!_held && !_queued.empty() && Property(_voice, AL_SOURCE_STATE) == AL_STOPPED) alSourcePlay(_voice);
  }

  bool HasEnded() const { return _ended && Property(_voice, AL_SOURCE_STATE) == AL_STOPPED; }

  int Position() const {
    long position = _head;
    // A voice that ran dry has played all that is queued, and counts from nothing.
    if (Property(_voice, AL_SOURCE_STATE) == AL_STOPPED) {
      for (const int count : _counts) position += count;
    } else {
      position += Property(_voice, AL_SAMPLE_OFFSET);
    }
    return _length > 0 ? static_cast<int>(position % _length) : 0;
  }

 private:
  /// A little less than a fifth of a second: the whole queue holds about a second and a half.
  static constexpr int kChunk = 8192;
  static constexpr int kBuffers = 8;

  /// Takes back the buffers that have been heard.
  void Reclaim() {
    ALint processed = Property(_voice, AL_BUFFERS_PROCESSED);
    for (; processed > 0 && !_queued.empty(); --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(_voice, 1, &buffer);
      _head = _length > 0 ? (_head + _counts.front()) % _length : 0;
      _queued.pop_front();
      _counts.pop_front();
      _idle[_idleCount++] = buffer;
    }
  }

  /// Fills the scratch buffer, going round to the beginning when it loops. Gives the samples a channel it holds.
  int Decode() {
    const int channels = _decoder.Channels();
    int count = 0;
    bool rewound = false;
    while (count < kChunk) {
      const int read = _decoder.Read(std::span(_scratch).subspan(static_cast<std::size_t>(count) * channels));
      count += read;
      if (count == kChunk) break;
      // Short of a chunk is the end of the file. A loop goes on from its first sample, with no seam; a file that gives
      // nothing even from there has ended too.
      if (!_loop || (rewound && read == 0) || !_decoder.Seek(0)) {
        _ended = true;
        break;
      }
      rewound = true;
    }
    return count;
  }

  VoiceId _voice;
  VorbisStream _decoder;
  int _length;
  /// Where in the clip the oldest queued buffer begins.
  int _head;
  bool _loop;
  bool _held = false;
  bool _ended = false;
  std::array<ALuint, kBuffers> _idle{};
  std::size_t _idleCount = kBuffers;
  std::deque<ALuint> _queued;
  std::deque<int> _counts;
  std::vector<short> _scratch;
};

/// An open device and everything that was made on it.
struct Mixer::Connection {
  static std::unique_ptr<Connection> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->device = device;
    connection->context = alcCreateContext(device, attributes);
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return connection;
  }

  ~Connection() {
    if (context) {
      alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
      alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> voices;
  std::vector<ALuint> buffers;
  std::mutex buffersMutex;
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  // Each sound system that is tried and not found complains by itself, and has no common switch to stop that.
  const MutedStandardError muted;
  auto connection = Connection::Open(alcOpenDevice(nullptr), openal::SpeakerAttributes());
  return connection ? std::unique_ptr<Mixer>(new Mixer(std::move(connection))) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  const MutedStandardError muted;
  const openal::Loopback loopback = openal::OpenLoopback();
  auto connection = Connection::Open(loopback.device, loopback.attributes);
  if (!connection) throw std::runtime_error("The loopback sound device cannot be opened");
  return std::unique_ptr<Mixer>(new Mixer(std::move(connection)));
}

Mixer::Mixer(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

Mixer::~Mixer() = default;

BufferId Mixer::Upload(std::span<const short> samples, int channels) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
  const std::lock_guard lock(_connection->buffersMutex);
  _connection->buffers.push_back(buffer);
  return buffer;
}

VoiceId Mixer::TakeVoice() {
  if (_idleVoices.empty()) {
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (!voice) return 0;
    _connection->voices.push_back(voice);
    // Music is already mixed for two speakers, so it goes to them as it is.
    openal::PlayAsIs(voice);
    return voice;
  }
  const VoiceId voice = _idleVoices.back();
  _idleVoices.pop_back();
  return voice;
}

VoiceId Mixer::Start(BufferId buffer, int position, const Settings& settings) {
  const VoiceId voice = TakeVoice();
  if (!voice) return 0;
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice, AL_SAMPLE_OFFSET, position);
  Apply(voice, settings);
  return voice;
}

VoiceId Mixer::StartStream(const std::filesystem::path& file, int length, int position, const Settings& settings) {
  const VoiceId voice = TakeVoice();
  if (!voice) return 0;
  auto& stream = _streams[voice] = std::make_unique<Stream>(voice, file, length, position, settings.loop);
  // Enough to begin with; the frames that follow decode the rest of the queue a little at a time.
  stream->Fill(2);
  Apply(voice, settings);
  return voice;
}

void Mixer::Feed() {
  for (auto& [voice, stream] : _streams) stream->Fill(2);
}

void Mixer::Apply(VoiceId voice, const Settings& settings) {
  const auto stream = _streams.find(voice);
  if (stream != _streams.end()) stream->second->Apply(settings);
  alSourcef(voice, AL_GAIN, settings.gain);
  alSourcef(voice, AL_PITCH, settings.pitch);
  alSourcei(voice, AL_LOOPING, settings.loop && stream == _streams.end());
  const ALint state = Property(voice, AL_SOURCE_STATE);
  if (settings.held && state == AL_PLAYING) alSourcePause(voice);
  if (!settings.held && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice);
}

void Mixer::Release(VoiceId voice) {
  _streams.erase(voice);
  alSourceRewind(voice);
  alSourcei(voice, AL_BUFFER, 0);
  _idleVoices.push_back(voice);
}

bool Mixer::HasEnded(VoiceId voice) const {
  const auto stream = _streams.find(voice);
  if (stream != _streams.end()) return stream->second->HasEnded();
  return Property(voice, AL_SOURCE_STATE) == AL_STOPPED;
}

int Mixer::Position(VoiceId voice) const {
  const auto stream = _streams.find(voice);
  return stream != _streams.end() ? stream->second->Position() : Property(voice, AL_SAMPLE_OFFSET);
}

void Mixer::Suspend(bool suspended) { openal::PauseDevice(_connection->device, suspended); }

void Mixer::Render(std::span<float> interleaved) {
  // In slices shorter than what a stream keeps queued, so that none runs dry within a long step.
  constexpr std::size_t kSlice = 2 * 4096;
  for (std::size_t start = 0; start < interleaved.size(); start += kSlice) {
    Feed();
    const std::span<float> slice = interleaved.subspan(start, std::min(kSlice, interleaved.size() - start));
    openal::Render(_connection->device, slice);
  }
}

}  // namespace brinewick
