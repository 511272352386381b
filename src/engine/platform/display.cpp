#include "engine/platform/display.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/platform/page.h"
#include "engine/render/artwork.h"
#include "engine/render/gl/gl_device.h"
#include "engine/storage/data_directory.h"

namespace brinewick {
namespace {

/// Frames between two looks for pages that have come.
constexpr int kFramesBetweenLooks = 15;
/// Rows of a page that comes later read and uploaded at a time, in well under a millisecond...
constexpr int kLateBandRows = 32;
/// ...for so long in one frame, which keeps the frame short however fast or slow the device draws.
constexpr auto kLateUploadTime = std::chrono::milliseconds(4);

std::vector<PageFile> Present(const std::vector<PageFile>& pages, bool present) {
  std::vector<PageFile> chosen;
  std::copy_if(pages.begin(), pages.end(), std::back_inserter(chosen),
               [present](const PageFile& file) { return std::filesystem::exists(file.path) == present; });
  return chosen;
}

/// Those there whose pictures the page has decoded already, or those it has not.
std::vector<PageFile> Decoded(const std::vector<PageFile>& pages, bool decoded) {
  std::vector<PageFile> chosen;
  std::copy_if(pages.begin(), pages.end(), std::back_inserter(chosen),
               [decoded](const PageFile& file) { return page::HasDecodedPicture(file.path) == decoded; });
  return chosen;
}

int PageCount(const std::vector<PageFile>& pages) {
  int count = 0;
  for (const PageFile& file : pages) count = std::max(count, file.page + 1);
  return count;
}

bool Overlap(const PageRows& rows, int page, const PageCell& cell) {
  return rows.page == page && cell.corner.y < rows.bottom && rows.top < cell.corner.y + cell.size.y;
}

}  // namespace

Display::Display(const WindowOptions& options) : Display(options, Artwork::Get().PageFiles()) {}

Display::Display(const WindowOptions& options, std::vector<PageFile> pages)
    : Display(options, pages, Present(pages, false), PageLoader(Decoded(Present(pages, true), false)),
              PageCount(pages)) {
  if (!_latePages.empty() && !ContentComesLater()) {
    throw std::runtime_error(fmt::format("{} is missing or broken.", _latePages.front().path.string()));
  }
  // What the page decoded while it downloaded; a picture that it could not give is read as any other.
  std::vector<PageFile> undecoded;
  _device->BindPages();
  for (const PageFile& file : Decoded(Present(pages, true), true)) {
    if (!page::UploadDecodedPicture(file.path, file.page, file.top, kPageSize)) undecoded.push_back(file);
  }
  if (!undecoded.empty()) {
    PageLoader loader(std::move(undecoded));
    while (_device->UploadLatePage(loader)) {
    }
  }
}

Display::Display(const WindowOptions& options, std::vector<PageFile> files, std::vector<PageFile> latePages,
                 PageLoader&& pages, int pageCount)
    : _window(options),
      _device(std::make_unique<GlDevice>(pages, pageCount)),
      _builder(Artwork::Get().GetAtlas().FreeSpace()),
      _files(std::move(files)),
      _latePages(std::move(latePages)) {
  for (const PageFile& late : _latePages) _missing.push_back(RowsOf(late));
  if (!_latePages.empty()) _builder.SetFreeSpace(ReadyFreeSpace());
}

PageRows Display::RowsOf(const PageFile& file) const {
  int bottom = kPageSize;
  for (const PageFile& other : _files) {
    if (other.page == file.page && other.top > file.top) bottom = std::min(bottom, other.top);
  }
  return {file.page, file.top, bottom};
}

Display::~Display() = default;

Screen Display::GetScreen() const { return _window.GetScreen(); }

const DrawList& Display::Prepare(Engine& engine) {
  const DrawList* list = &_builder.Build(engine, _missing);
  if (list->waitsForPages != _waits) {
    _waits = list->waitsForPages;
    engine.OnArtWaiting.Invoke(_waits);
    // The game has covered what waits, and the cover is in this frame already.
    if (_waits) list = &_builder.Build(engine, _missing);
  }
  return *list;
}

void Display::Draw(const DrawList& list) {
  if (!HasAllPages()) TakeLatePages();
  _device->Draw(list, _window.Pixels());
}

void Display::TakeLatePages() {
  if (_arriving) {
    const auto until = std::chrono::steady_clock::now() + kLateUploadTime;
    bool more = true;
    while ((more = _device->UploadLatePage(*_arriving)) && std::chrono::steady_clock::now() < until) {
    }
    if (more) return;
    _arriving.reset();
    Took(_arrivingRows);
  }
  // A frame that waits for art looks at once.
  if (--_framesToLook > 0 && !_waits) return;
  _framesToLook = kFramesBetweenLooks;
  const auto come = std::find_if(_latePages.begin(), _latePages.end(),
                                 [](const PageFile& file) { return std::filesystem::exists(file.path); });
  if (come == _latePages.end()) return;
  const PageFile file = *come;
  _latePages.erase(come);
  _framesToLook = 0;
  // A picture that the page decoded as it came goes up whole; any other is read a band at a time.
  _device->BindPages();
  if (page::UploadDecodedPicture(file.path, file.page, file.top, kPageSize)) return Took(RowsOf(file));
  _arrivingRows = RowsOf(file);
  _arriving.emplace(std::vector<PageFile>{file}, kLateBandRows);
}

void Display::Took(const PageRows& rows) {
  std::erase(_missing, rows);
  _builder.SetFreeSpace(ReadyFreeSpace());
}

bool Display::IsTakingArt() const {
  return _arriving || std::any_of(_latePages.begin(), _latePages.end(),
                                  [](const PageFile& file) { return std::filesystem::exists(file.path); });
}

std::vector<FreeArea> Display::ReadyFreeSpace() const {
  // A file that comes later is uploaded whole, over whatever copies the free space of its rows would hold.
  std::vector<FreeArea> free = Artwork::Get().GetAtlas().FreeSpace();
  std::erase_if(free, [this](const FreeArea& area) {
    return std::any_of(_missing.begin(), _missing.end(),
                       [&](const PageRows& rows) { return Overlap(rows, area.page, area.pixels); });
  });
  return free;
}

void Display::Finish() {
  // A browser's glFinish returns at once; a pixel read back waits for everything before it on every platform.
  GLubyte pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

Image Display::Capture(Engine& engine) {
  const DrawList& list = Prepare(engine);
  Draw(list);
  return _device->Read({0, 0}, _window.Pixels());
}

}  // namespace brinewick
