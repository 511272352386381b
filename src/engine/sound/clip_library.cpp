/*
 * Indexes the .ogg files under a directory by relative path without extension, so `fx/door.ogg`
 * becomes `fx/door`. Building the index reads only the lengths of files already present; samples
 * are decoded later. Lookups and lists point into the map itself, and stay valid as clips are
 * added because map nodes do not move.
 */
#include "engine/sound/clip_library.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/sound/vorbis.h"

namespace brinewick {

void ClipData::DecodeInto(Mixer& mixer) {
  if (Streamed()) return;
  const Pcm pcm = DecodeVorbis(file);
  if (!pcm.samples.empty()) buffer = mixer.Upload(pcm.samples, pcm.channels);
}

ClipLibrary::ClipLibrary(const std::filesystem::path& directory) {
  if (!std::filesystem::is_directory(directory)) return;
  std::ifstream later(directory / "later.txt");
  for (std::string line; std::getline(later, line);) {
    const std::filesystem::path name = std::filesystem::path(line).lexically_normal();
    // An empty line fails the extension test first, so `begin()` is never dereferenced on an empty
    // path.
    if (name.extension() != ".ogg" || name.is_absolute() || *name.begin() == "..") continue;
    ClipData& data = _clips[std::filesystem::path(name).replace_extension().generic_string()];
    data.file = directory / name;
    data.late = true;
  }
  // Runs after the list is read, so a listed file that is already here loses its late mark.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.path().extension() != ".ogg") continue;
    ClipData& data = _clips[entry.path().lexically_relative(directory).replace_extension().generic_string()];
    data.file = entry.path();
    data.length = ReadVorbisLength(data.file);
    data.late = false;
  }
}

ClipData& ClipLibrary::Find(AudioClip clip) {
  const auto found = _clips.find(clip.name);
  if (found == _clips.end()) throw std::runtime_error("The sound " + std::string(clip.name) + " is missing");
  return found->second;
}

// An existing entry of that name is returned as it stands, not reset.
ClipData& ClipLibrary::Add(AudioClip clip) { return _clips[std::string(clip.name)]; }

std::vector<ClipData*> ClipLibrary::Late() {
  std::vector<ClipData*> late;
  for (auto& [name, data] : _clips) {
    if (data.late) late.push_back(&data);
  }
  return late;
}

std::vector<ClipData*> ClipLibrary::ShortestFirst() {
  std::vector<ClipData*> clips;
  for (auto& [name, data] : _clips) clips.push_back(&data);
  // Late clips still have length 0 and sort to the front.
  std::sort(clips.begin(), clips.end(), [](const ClipData* a, const ClipData* b) { return a->length < b->length; });
  return clips;
}

}  // namespace brinewick
