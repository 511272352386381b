#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <vector>

#include "engine/render/image.h"

namespace brinewick {

/// A picture file, and the page and row at which it belongs.
struct PageFile {
  std::filesystem::path path;
  int page = 0;
  int top = 0;
};

/// Reads the pictures of the atlas on worker threads, from the moment it is made and a few ahead of their use.
class PageLoader {
 public:
  struct Picture {
    PageFile file;
    Image whole;
    Image small;
  };

  explicit PageLoader(std::vector<PageFile> files);

  int PageCount() const;
  /// Waits for the next picture, which lasts until the next call. Null after the last. Throws for a broken one.
  const Picture* Next();

 private:
  /// Each holds 19 MB, which it uses for one picture after another, and frees when there is none left for it.
  struct Worker {
    Picture picture;
    std::future<void> reading;
  };

  Worker& WorkerOf(std::size_t file) { return _workers[file % _workers.size()]; }
  void Start(std::size_t file);

  std::vector<PageFile> _files;
  std::array<Worker, 2> _workers;
  std::size_t _next = 0;
};

}  // namespace brinewick
