#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <span>

namespace brinewick::openal {

// What the sound system of each platform offers beyond plain OpenAL. The desktop's has a loopback device, pauses the
// device and sends music to the speakers as it is; a browser's speaks through the page's audio context, which the
// page suspends itself, and plays stereo as it is anyway.

/// The attributes of a context on the speakers, or none.
const ALCint* SpeakerAttributes();
/// A device that mixes into memory, in stereo floats, with the attributes of its context; throws where there is none.
struct Loopback {
  ALCdevice* device;
  const ALCint* attributes;
};
Loopback OpenLoopback();
/// Sends a voice that is already mixed for two speakers to them as it is.
void PlayAsIs(ALuint voice);
/// Stops or starts the device's mixing, where it can be.
void PauseDevice(ALCdevice* device, bool paused);
/// Mixes the next frames of a loopback device into `interleaved`.
void Render(ALCdevice* device, std::span<float> interleaved);

}  // namespace brinewick::openal
