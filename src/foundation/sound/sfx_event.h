#pragma once

namespace brinewick {

/// A sound effect as the floors below the audio see it: something that can be played.
class ISFXEvent {
 public:
  virtual ~ISFXEvent() = default;

  /// Plays through the sound manager, without a requestor token. Silent while there is no manager.
  virtual void Play() const = 0;
  /// Plays on the sound manager's one-shot source. Silent while there is no manager.
  virtual void PlayOneShot() const = 0;
};

}  // namespace brinewick
