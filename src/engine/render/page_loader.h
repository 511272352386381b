#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace brinewick {

/// A picture file, and the page and row at which it belongs.
struct PageFile {
  std::filesystem::path path;
  int page = 0;
  int top = 0;
};

/// Reads the pictures of the atlas on worker threads, from the moment it is made, a band of rows at a time, so that
/// one band is uploaded while the next is read.
class PageLoader {
 public:
  /// So many rows of a picture, from `row` down.
  struct Band {
    PageFile file;
    int row = 0;
    Image rows;
  };
  static constexpr int kBandRows = 192;

  /// Reads `bandRows` rows at a time, at most kBandRows.
  explicit PageLoader(std::vector<PageFile> files, int bandRows = kBandRows);

  int PageCount() const;
  /// Waits for the next band, which lasts until the next call. Null after the last. Throws for a broken picture.
  const Band* Next();

 private:
  /// Each reads every other picture, into the 2 MB of one band, which it frees when there is nothing left for it.
  struct Worker {
    Band band;
    std::optional<PngRows> rows;
    std::size_t nextFile = 0;
    std::future<void> reading;
  };

  void Start(Worker& worker);
  void Read(Worker& worker) const;

  std::vector<PageFile> _files;
  int _bandRows;
  std::array<Worker, 2> _workers;
  std::size_t _turn = 0;
  Worker* _handedOut = nullptr;
};

}  // namespace brinewick
