#pragma once

#include <string_view>

namespace brinewick {

/// The rate of every clip and of the loopback output, in samples a second.
inline constexpr int kSampleRate = 44100;

/// A baked sound, known by its path under audio/ without the extension. The default value is no clip.
struct AudioClip {
  std::string_view name;

  explicit constexpr operator bool() const { return !name.empty(); }
  constexpr bool operator==(const AudioClip&) const = default;
};

/// Where a source is routed. Each group has a volume of its own.
enum class MixerGroup { None, Music, Ambient, Effects, Count };

}  // namespace brinewick
