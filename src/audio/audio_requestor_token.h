#pragma once

#include <cstdint>

namespace brinewick {

/// Held by whoever wants to stop or replace their own sound later. No two tokens are ever alike, and a copy stands
/// for the token it was made from.
class AudioRequestorToken {
 public:
  bool operator==(const AudioRequestorToken&) const = default;

 private:
  static inline std::uint64_t _lastId = 0;
  std::uint64_t _id = ++_lastId;
};

}  // namespace brinewick
