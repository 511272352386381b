#pragma once

#include <memory>
#include <span>
#include <vector>

namespace brinewick {

/// Samples that the mixer holds. 0 is none.
using BufferId = unsigned;
/// One buffer being played. 0 is none.
using VoiceId = unsigned;

/// Mixes voices for the sound card, or for whoever asks for the samples. There is at most one at a time.
class Mixer {
 public:
  /// How a voice sounds.
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool held = false;
  };

  /// Gives none when there is no sound card.
  static std::unique_ptr<Mixer> OpenSpeakers();
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer();

  /// May be called from any thread.
  BufferId Upload(std::span<const short> samples, int channels);

  /// Gives none when every voice is taken.
  VoiceId Start(BufferId buffer, int position, const Settings& settings);
  void Apply(VoiceId voice, const Settings& settings);
  void Release(VoiceId voice);
  bool HasEnded(VoiceId voice) const;
  int Position(VoiceId voice) const;

  /// Stops or restarts the mixing for the sound card as a whole, voices and all, where the device allows it: while
  /// the game is away it would cost time for silence.
  void Suspend(bool suspended);

  /// Mixes the next stereo samples of a loopback mixer.
  void Render(std::span<float> interleaved);

 private:
  struct Connection;
  explicit Mixer(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> _connection;
  std::vector<VoiceId> _idleVoices;
};

}  // namespace brinewick
