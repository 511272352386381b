#include "engine/sound/sound_device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <filesystem>

#include "engine/sound/audio_source.h"
#include "engine/sound/vorbis.h"

namespace brinewick {
namespace {

/// Frames between two looks for clips that have come.
constexpr int kFramesBetweenLooks = 20;

std::unique_ptr<Mixer> OpenMixer(SoundOutput output) {
  if (output == SoundOutput::Silent) return nullptr;
  return output == SoundOutput::Speakers ? Mixer::OpenSpeakers() : Mixer::OpenLoopback();
}

}  // namespace

SoundDevice::SoundDevice(SoundOutput output, const std::filesystem::path& clipDirectory)
    : _isLoopback(output == SoundOutput::Loopback),
      _mixer(OpenMixer(output)),
      _clips(clipDirectory),
      _lateClips(_clips.Late()) {
  _groupVolumes.fill(1);
  if (!_mixer || _isLoopback) return;
  // Only the effects: the music and the ambience are decoded as they play, and would hold tens of megabytes here.
  std::vector<ClipData*> held = _clips.ShortestFirst();
  std::erase_if(held, [](const ClipData* clip) { return clip->Streamed() || clip->late; });
  _decoder = Decode(std::move(held));
}

std::unique_ptr<BackgroundJob> SoundDevice::Decode(std::vector<ClipData*> clips) {
  // In slices of a quarter of a second of sound, which take a millisecond or two, so that a long tune does not hold up
  // a frame where the decoding shares the main thread.
  constexpr int kSliceFrames = kSampleRate / 4;
  return std::make_unique<BackgroundJob>([mixer = _mixer.get(), clips = std::move(clips), next = std::size_t{0},
                                          decoder = std::shared_ptr<VorbisDecoder>()]() mutable {
    if (next == clips.size()) return false;
    if (!decoder) decoder = std::make_shared<VorbisDecoder>(clips[next]->file);
    if (decoder->Decode(kSliceFrames)) return true;
    const Pcm pcm = decoder->Take();
    decoder.reset();
    if (!pcm.samples.empty()) clips[next]->buffer = mixer->Upload(pcm.samples, pcm.channels);
    if (++next < clips.size()) return true;
#ifdef __GLIBC__
    // The samples were copied as they were uploaded, and would otherwise stay resident as holes in the heap.
    malloc_trim(0);
#endif
    return false;
  });
}

void SoundDevice::Advance(double seconds) {
  if (!_lateClips.empty()) LookForLateClips();
  if (_isLoopback) Render(seconds);
  // A loopback mixer feeds its streams as it renders.
  if (_mixer && !_isLoopback) _mixer->Feed();
  std::erase_if(_activeSources, [seconds](AudioSource* source) { return !source->Advance(seconds); });
}

void SoundDevice::SetListenerPause(bool pause) {
  _listenerPause = pause;
  RefreshSources();
}

void SoundDevice::SetSuspended(bool suspended) {
  _suspended = suspended;
  RefreshSources();
  // A loopback mixer has no thread of its own, and mixes only when asked.
  if (_mixer && !_isLoopback) _mixer->Suspend(suspended);
}

void SoundDevice::SetGroupVolume(MixerGroup group, float volume) {
  _groupVolumes[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
  RefreshSources();
}

int SoundDevice::Length(AudioClip clip) { return clip ? _clips.Find(clip).length : 0; }

void SoundDevice::AddClip(AudioClip clip, std::span<const short> samples) {
  ClipData& data = _clips.Add(clip);
  // It stands in for a baked clip of that name, whose file is then never read.
  data.file.clear();
  data.length = static_cast<int>(samples.size());
  if (_mixer) data.buffer = _mixer->Upload(samples, 1);
}

void SoundDevice::LookForLateClips() {
  if (--_framesToLook > 0) return;
  _framesToLook = kFramesBetweenLooks;
  const auto come = std::find_if(_lateClips.begin(), _lateClips.end(),
                                 [](const ClipData* clip) { return std::filesystem::exists(clip->file); });
  if (come == _lateClips.end()) return;
  ClipData& clip = **come;
  _lateClips.erase(come);
  clip.length = ReadVorbisLength(clip.file);
  clip.late = false;
  // Away from the frames, as the effects that were there from the start.
  if (_mixer && !_isLoopback && !clip.Streamed()) _lateDecoders.push_back(Decode({&clip}));
  _framesToLook = 1;
}

void SoundDevice::Render(double seconds) {
  _samplesOwed += seconds * kSampleRate;
  const auto count = static_cast<std::size_t>(_samplesOwed);
  _samplesOwed -= static_cast<double>(count);
  _output.resize(2 * count);
  if (count > 0) _mixer->Render(_output);
}

void SoundDevice::RefreshSources() {
  for (AudioSource* source : _activeSources) source->Refresh();
}

BufferId SoundDevice::BufferOf(ClipData& clip) {
  // Loopback output must be the same every time, so it cannot race a decoding thread.
  if (_isLoopback && !clip.buffer) clip.DecodeInto(*_mixer);
  return clip.buffer;
}

}  // namespace brinewick
