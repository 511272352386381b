#include "engine/render/huge_pages.h"

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

#include <climits>
#include <cstdlib>
#include <memory>

namespace brinewick {

// Only glibc and Linux take these hints.
#ifdef __GLIBC__

namespace {

constexpr std::size_t kHugePage = 2 << 20;
constexpr int kUsualMappings = 65536;
/// Once it has been tuned the allocator no longer finds this for itself. A frame's buffers are smaller, so stay cheap.
constexpr int kLargestHeapBlock = 4 << 20;

}  // namespace

void PreferHugePages(void* memory, std::size_t bytes) {
  if (memory && std::align(kHugePage, kHugePage, memory, bytes)) {
    madvise(memory, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
  }
}

HugePageOffer::HugePageOffer(std::size_t bytes) {
  // The block must come from the heap and stay there when it is freed, to be handed out again with its advice.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  void* block = std::malloc(bytes);
  PreferHugePages(block, bytes);
  std::free(block);
}

HugePageOffer::~HugePageOffer() {
  mallopt(M_MMAP_MAX, kUsualMappings);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

#else

void PreferHugePages(void*, std::size_t) {}
HugePageOffer::HugePageOffer(std::size_t) {}
HugePageOffer::~HugePageOffer() {}

#endif

}  // namespace brinewick
