#include "engine/sound/clip_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/sound/vorbis.h"

namespace brinewick {

void ClipData::DecodeInto(Mixer& mixer) {
  const Pcm pcm = DecodeVorbis(file);
  if (!pcm.samples.empty()) buffer = mixer.Upload(pcm.samples, pcm.channels);
}

ClipLibrary::ClipLibrary(const std::filesystem::path& directory) {
  if (!std::filesystem::is_directory(directory)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.path().extension() != ".ogg") continue;
    ClipData& data = _clips[entry.path().lexically_relative(directory).replace_extension().generic_string()];
    data.file = entry.path();
    data.length = ReadVorbisLength(data.file);
  }
}

ClipData& ClipLibrary::Find(AudioClip clip) {
  const auto found = _clips.find(clip.name);
  if (found == _clips.end()) throw std::runtime_error("The sound " + std::string(clip.name) + " is missing");
  return found->second;
}

ClipData& ClipLibrary::Add(AudioClip clip) { return _clips[std::string(clip.name)]; }

std::vector<ClipData*> ClipLibrary::ShortestFirst() {
  std::vector<ClipData*> clips;
  for (auto& [name, data] : _clips) clips.push_back(&data);
  std::sort(clips.begin(), clips.end(), [](const ClipData* a, const ClipData* b) { return a->length < b->length; });
  return clips;
}

}  // namespace brinewick
