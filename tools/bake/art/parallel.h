#pragma once

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

namespace brinewick {

/// As many as the build may run jobs at once, by CMAKE_BUILD_PARALLEL_LEVEL, or else one a core.
inline size_t Workers() {
  if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"); level && std::atoi(level) > 0) {
    return std::atoi(level);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

/// Calls `work` with every index below `count`, on Workers() threads. What a call throws comes out here.
template <class Work>
void InParallel(size_t count, const Work& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(Workers());
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace brinewick
