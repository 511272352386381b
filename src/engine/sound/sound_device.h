#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/clip_library.h"
#include "engine/sound/sound_output.h"
#include "engine/time/background_job.h"

namespace brinewick {

class AudioSource;

/// The clips, the listener and the mixer groups that all audio sources share. It must outlive its sources.
class SoundDevice {
 public:
  /// For speakers the clips are decoded in the background; a source started before its clip is ready joins in
  /// at the position it has reached by then.
  SoundDevice(SoundOutput output, const std::filesystem::path& clipDirectory);

  /// Lets a frame's real time pass.
  void Advance(double seconds);

  bool ListenerPause() const { return _listenerPause; }
  /// Holds every source that does not ignore the pause.
  void SetListenerPause(bool pause);
  /// Holds every source, for as long as the application is in the background.
  void SetSuspended(bool suspended);

  float GroupVolume(MixerGroup group) const { return _groupVolumes[static_cast<std::size_t>(group)]; }
  void SetGroupVolume(MixerGroup group, float volume);

  /// The samples in each channel of a clip; 0 for none.
  int Length(AudioClip clip);
  /// Makes a clip of mono samples.
  void AddClip(AudioClip clip, std::span<const short> samples);
  /// The interleaved stereo samples that a loopback device mixed in the last `Advance`.
  std::span<const float> LastOutput() const { return _output; }

 private:
  friend class AudioSource;

  void Render(double seconds);
  void RefreshSources();
  /// Now and then, whether the file of a clip still to come is there; an effect that has come is then decoded.
  void LookForLateClips();
  /// Decodes the effects into the mixer's buffers, a slice at a time.
  std::unique_ptr<BackgroundJob> Decode(std::vector<ClipData*> clips);
  /// None while the clip cannot be heard.
  BufferId BufferOf(ClipData& clip);

  bool _isLoopback;
  std::unique_ptr<Mixer> _mixer;
  ClipLibrary _clips;
  std::vector<AudioSource*> _activeSources;
  std::array<float, static_cast<std::size_t>(MixerGroup::Count)> _groupVolumes;
  bool _listenerPause = false;
  bool _suspended = false;
  std::vector<float> _output;
  double _samplesOwed = 0;
  std::vector<ClipData*> _lateClips;
  int _framesToLook = 0;
  // Last, so that they have stopped before the clips and the mixer go.
  std::unique_ptr<BackgroundJob> _decoder;
  std::vector<std::unique_ptr<BackgroundJob>> _lateDecoders;
};

}  // namespace brinewick
