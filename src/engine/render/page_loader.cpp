#include "engine/render/page_loader.h"

#include <algorithm>

#include "engine/render/huge_pages.h"
#include "engine/render/page_layout.h"
#include "engine/time/background_job.h"

namespace brinewick {
namespace {

/// Done on the main thread: memory that a worker had asked for would never go back to the system.
void Reserve(Image& image, std::size_t side) {
  image.pixels.reserve(side * side);
  PreferHugePages(image.pixels.data(), side * side * sizeof(Pixel));
}

void Read(PageLoader::Picture& picture) {
  auto& [file, whole, small] = picture;
  ReadPngInto(file.path, whole);
  if (whole.width != kPageSize || file.top + whole.height > kPageSize) {
    throw std::runtime_error(file.path.string() + " is broken: it does not fit its page");
  }
  whole.ShrinkInto(small);
}

}  // namespace

PageLoader::PageLoader(std::vector<PageFile> files) : _files(std::move(files)) {
  for (std::size_t i = 0; i < _workers.size(); ++i) {
    Reserve(_workers[i].picture.whole, kPageSize);
    Reserve(_workers[i].picture.small, kSmallPageSize);
    Start(i);
  }
}

int PageLoader::PageCount() const {
  const auto last = std::max_element(_files.begin(), _files.end(),
                                     [](const PageFile& a, const PageFile& b) { return a.page < b.page; });
  return last->page + 1;
}

const PageLoader::Picture* PageLoader::Next() {
  if (_next > 0) Start(_next - 1 + _workers.size());
  if (_next == _files.size()) return nullptr;
  Worker& worker = WorkerOf(_next++);
  worker.reading.get();
  return &worker.picture;
}

void PageLoader::Start(std::size_t file) {
  if (file >= _files.size()) return;
  Worker& worker = WorkerOf(file);
  worker.picture.file = _files[file];
  // Without threads a picture is read when it is asked for.
  worker.reading = std::async(kHasThreads ? std::launch::async : std::launch::deferred, Read, std::ref(worker.picture));
}

}  // namespace brinewick
