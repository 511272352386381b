#include "engine/render/page_loader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/page_layout.h"
#include "engine/time/background_job.h"

namespace brinewick {
namespace {

/// Done on the main thread: memory that a worker had asked for would never go back to the system.
void Reserve(Image& image, int width, int height) { image.pixels.reserve(static_cast<size_t>(width) * height); }

}  // namespace

PageLoader::PageLoader(std::vector<PageFile> files, int bandRows)
    : _files(std::move(files)), _bandRows(std::clamp(bandRows, 1, kBandRows)) {
  for (std::size_t i = 0; i < _workers.size(); ++i) {
    Worker& worker = _workers[i];
    Reserve(worker.band.rows, kPageSize, kBandRows);
    worker.nextFile = i;
    Start(worker);
  }
}

int PageLoader::PageCount() const {
  const auto last = std::max_element(_files.begin(), _files.end(),
                                     [](const PageFile& a, const PageFile& b) { return a.page < b.page; });
  return last == _files.end() ? 0 : last->page + 1;
}

const PageLoader::Band* PageLoader::Next() {
  // The band handed out last has been uploaded, so its worker may read over it.
  if (_handedOut) Start(*std::exchange(_handedOut, nullptr));
  // The workers take turns, so that one reads while the other's band is uploaded.
  for (std::size_t tried = 0; tried < _workers.size(); ++tried) {
    Worker& worker = _workers[_turn];
    _turn = (_turn + 1) % _workers.size();
    if (!worker.reading.valid()) continue;
    worker.reading.get();
    _handedOut = &worker;
    return &worker.band;
  }
  return nullptr;
}

void PageLoader::Start(Worker& worker) {
  const bool rowsLeft = worker.rows && worker.rows->Done() < worker.rows->Height();
  if (!rowsLeft && worker.nextFile >= _files.size()) {
    // It has nothing more to read, and its memory goes back at once rather than when the last band of all is done.
    worker.band = {};
    worker.rows.reset();
    return;
  }
  // Without threads a band is read when it is asked for.
  worker.reading =
      std::async(kHasThreads ? std::launch::async : std::launch::deferred, [this, &worker] { Read(worker); });
}

void PageLoader::Read(Worker& worker) const {
  Band& band = worker.band;
  if (!worker.rows || worker.rows->Done() == worker.rows->Height()) {
    band.file = _files[worker.nextFile];
    worker.nextFile += _workers.size();
    worker.rows.reset();
    worker.rows.emplace(band.file.path);
    if (worker.rows->Width() != kPageSize || band.file.top + worker.rows->Height() > kPageSize) {
      throw std::runtime_error(band.file.path.string() + " is broken: it does not fit its page");
    }
  }
  band.row = worker.rows->Done();
  worker.rows->ReadInto(band.rows, _bandRows);
}

}  // namespace brinewick
