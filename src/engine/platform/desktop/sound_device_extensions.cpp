#include "engine/platform/sound_device_extensions.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/sound/audio_clip.h"

namespace brinewick::openal {

const ALCint* SpeakerAttributes() {
  /// Nothing is sent to effects, and each of the context's many voices would otherwise keep room for two such sends.
  static constexpr ALCint kNoSends[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  return kNoSends;
}

Loopback OpenLoopback() {
  static constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
  return {alcLoopbackOpenDeviceSOFT(nullptr), kFormat};
}

void PlayAsIs(ALuint voice) { alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); }

void PauseDevice(ALCdevice* device, bool paused) {
  if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return;
  paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void Render(ALCdevice* device, std::span<float> interleaved) {
  alcRenderSamplesSOFT(device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

}  // namespace brinewick::openal
