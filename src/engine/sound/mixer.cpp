#include "engine/sound/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
// A browser's OpenAL speaks through the page's audio context: it has no loopback device, no pause of the device (the
// page suspends the context itself) and no direct channels, which it needs not, as it plays stereo as it is.
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#define BRINEWICK_OPENAL_SOFT_EXTENSIONS
#endif

#include <mutex>
#include <stdexcept>

#include "engine/sound/audio_clip.h"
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

}  // namespace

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
  auto connection = Connection::Open(alcOpenDevice(nullptr), nullptr);
  return connection ? std::unique_ptr<Mixer>(new Mixer(std::move(connection))) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
#ifndef BRINEWICK_OPENAL_SOFT_EXTENSIONS
  throw std::runtime_error("A browser has no loopback sound device");
#else
  const MutedStandardError muted;
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
  auto connection = Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  if (!connection) throw std::runtime_error("The loopback sound device cannot be opened");
  return std::unique_ptr<Mixer>(new Mixer(std::move(connection)));
#endif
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

VoiceId Mixer::Start(BufferId buffer, int position, const Settings& settings) {
  ALuint voice = 0;
  if (_idleVoices.empty()) {
    alGenSources(1, &voice);
    if (!voice) return 0;
    _connection->voices.push_back(voice);
#ifdef BRINEWICK_OPENAL_SOFT_EXTENSIONS
    // Music is already mixed for two speakers, so it goes to them as it is.
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
#endif
  } else {
    voice = _idleVoices.back();
    _idleVoices.pop_back();
  }
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice, AL_SAMPLE_OFFSET, position);
  Apply(voice, settings);
  return voice;
}

void Mixer::Apply(VoiceId voice, const Settings& settings) {
  alSourcef(voice, AL_GAIN, settings.gain);
  alSourcef(voice, AL_PITCH, settings.pitch);
  alSourcei(voice, AL_LOOPING, settings.loop);
  const ALint state = Property(voice, AL_SOURCE_STATE);
  if (settings.held && state == AL_PLAYING) alSourcePause(voice);
  if (!settings.held && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice);
}

void Mixer::Release(VoiceId voice) {
  alSourceRewind(voice);
  alSourcei(voice, AL_BUFFER, 0);
  _idleVoices.push_back(voice);
}

bool Mixer::HasEnded(VoiceId voice) const { return Property(voice, AL_SOURCE_STATE) == AL_STOPPED; }

int Mixer::Position(VoiceId voice) const { return Property(voice, AL_SAMPLE_OFFSET); }

#ifdef BRINEWICK_OPENAL_SOFT_EXTENSIONS
void Mixer::Suspend(bool suspended) {
  ALCdevice* device = _connection->device;
  if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return;
  suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void Mixer::Render(std::span<float> interleaved) {
  alcRenderSamplesSOFT(_connection->device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}
#else
void Mixer::Suspend(bool) {}
void Mixer::Render(std::span<float>) {}
#endif

}  // namespace brinewick
