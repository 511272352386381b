#pragma once

#include <filesystem>
#include <map>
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
  /// Plays a file of `length` samples a channel that is decoded as it plays, from `position` on. None as above.
  VoiceId StartStream(const std::filesystem::path& file, int length, int position, const Settings& settings);
  /// Decodes a little more of each stream, ahead of where it plays. Called every frame.
  void Feed();
  void Apply(VoiceId voice, const Settings& settings);
  void Release(VoiceId voice);
  bool HasEnded(VoiceId voice) const;
  int Position(VoiceId voice) const;

  /// Stops or restarts the mixing for the sound card as a whole, voices and all, where the device allows it: while
  /// the game is away it would cost time for silence.
  void Suspend(bool suspended);

  /// Mixes the next stereo samples of a loopback mixer, feeding the streams as it goes.
  void Render(std::span<float> interleaved);

 private:
  struct Connection;
  class Stream;
  explicit Mixer(std::unique_ptr<Connection> connection);

  VoiceId TakeVoice();

  std::unique_ptr<Connection> _connection;
  std::vector<VoiceId> _idleVoices;
  // After the connection, so that they are gone before it closes.
  std::map<VoiceId, std::unique_ptr<Stream>> _streams;
};

}  // namespace brinewick
