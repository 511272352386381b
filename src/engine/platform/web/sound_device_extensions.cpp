/*
 * Leaves sound to plain OpenAL; Render has nothing to mix, since OpenLoopback throws before there
 * is a loopback device.
 */
#include "engine/platform/sound_device_extensions.h"

#include <stdexcept>

namespace brinewick::openal {

const ALCint* SpeakerAttributes() { return nullptr; }

Loopback OpenLoopback() { throw std::runtime_error("A browser has no loopback sound device"); }

void PlayAsIs(ALuint) {}

void PauseDevice(ALCdevice*, bool) {}

void Render(ALCdevice*, std::span<float>) {}

}  // namespace brinewick::openal
