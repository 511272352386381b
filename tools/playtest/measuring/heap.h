#pragma once

#include <malloc.h>

#include <cstddef>

namespace brinewick {

/// The bytes that malloc has handed out and not had back. The two C libraries name the call differently.
inline std::size_t HeapInUse() {
#ifdef __GLIBC__
  return mallinfo2().uordblks;
#else
  return static_cast<std::size_t>(mallinfo().uordblks);
#endif
}

}  // namespace brinewick
