#pragma once

#include <cstddef>

// Touching the atlas's memory for the first time, four kilobytes after four kilobytes, would take longer than all the
// rest of start-up. These ask the system for larger steps. They are hints: nothing fails where they are not taken.

namespace brinewick {

/// For memory that has not been touched yet.
void PreferHugePages(void* memory, std::size_t bytes);

/// While it lives, the next allocation of that size on the main thread gets huge pages, whoever makes it. A software
/// rasteriser keeps its textures in such memory; a graphics card never touches it, and it goes back unused.
class HugePageOffer {
 public:
  explicit HugePageOffer(std::size_t bytes);
  HugePageOffer(const HugePageOffer&) = delete;
  HugePageOffer& operator=(const HugePageOffer&) = delete;
  ~HugePageOffer();
};

}  // namespace brinewick
