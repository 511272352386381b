#pragma once

namespace brinewick {

class AudioSource;

/// Moves a source's volume to a target at an even rate, for as long as its owner steps it.
class VolumeFade {
 public:
  /// A fade of no length, or with no way to go, is over before this returns.
  void Start(AudioSource& source, float finalVolume, float seconds);
  /// The same towards silence, after which the source is stopped and its clip cleared.
  void StartFadeOut(AudioSource& source, float seconds);
  void Step(float seconds);
  /// Leaves the volume where it is.
  void Cancel() { _source = nullptr; }
  /// Goes straight to the end of a running fade.
  void Finish();
  bool IsRunning() const { return _source != nullptr; }

 private:
  void Begin(AudioSource& source, float finalVolume, float seconds);

  AudioSource* _source = nullptr;
  float _finalVolume = 0;
  float _ratePerSecond = 0;
  bool _stopsSource = false;
};

}  // namespace brinewick
