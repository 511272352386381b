#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>

#include "engine/sound/audio_clip.h"
#include "engine/sound/mixer.h"

namespace brinewick {

/// What is known of one clip. Its length is there from the start, its buffer once it has been decoded. A long clip
/// never has a buffer: it is decoded as it plays.
struct ClipData {
  /// Longer than any effect, and shorter than the music and the ambience.
  static constexpr int kLongestHeld = 8 * kSampleRate;

  std::filesystem::path file;
  int length = 0;
  std::atomic<BufferId> buffer = 0;
  /// Its file has not come yet: it is silent until it has, and its length is then read.
  bool late = false;

  bool Streamed() const { return !file.empty() && length > kLongestHeld; }
  /// Leaves the buffer empty, and the clip silent, when the file cannot be decoded. Does nothing for a streamed clip.
  void DecodeInto(Mixer& mixer);
};

/// Every clip under one directory. Where a web page downloads the sound behind play, the directory's `later.txt` names
/// the files still to come, one a line: their clips are known at once and sound once their files are there.
class ClipLibrary {
 public:
  /// Throws when a file is broken. A directory that is not there holds no clips.
  explicit ClipLibrary(const std::filesystem::path& directory);

  /// Throws for a clip that was not baked.
  ClipData& Find(AudioClip clip);
  /// Adds a clip that has no file.
  ClipData& Add(AudioClip clip);
  std::vector<ClipData*> ShortestFirst();
  /// Those whose files have not come yet.
  std::vector<ClipData*> Late();

 private:
  std::map<std::string, ClipData, std::less<>> _clips;
};

}  // namespace brinewick
