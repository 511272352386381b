#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/frame_builder.h"
#include "engine/render/page_loader.h"
#include "engine/scene/screen.h"

namespace brinewick {

class GlDevice;

/// A window that shows the engine's frames. It loads the host's artwork, and throws a line for the player when that
/// is broken or there is nothing to draw with. A page of the atlas whose file is not there yet, as when a web page
/// downloads it behind play, is read when it comes; until then a frame that needs it tells the engine, whose game
/// covers it, and what lies on that page is left out.
class Display {
 public:
  explicit Display(const WindowOptions& options);
  ~Display();

  Window& GetWindow() { return _window; }
  /// What to tell the engine about the window as it is now.
  Screen GetScreen() const;

  /// Draws what `Prepare` gave. The window shows it after `Window::Present`.
  void Draw(const DrawList& list);
  /// The part of a frame that calls no GL. The result lasts until the next call.
  const DrawList& Prepare(Engine& engine);
  /// Whether every page of the atlas is there.
  bool HasAllPages() const { return _latePages.empty() && !_arriving; }
  /// Whether the last frame needed a page that is not there yet.
  bool WaitsForArt() const { return _waits; }
  /// Whether a page has come that is not all uploaded yet.
  bool IsTakingArt() const;
  /// Returns when everything has really been drawn.
  void Finish();
  /// Draws a frame and gives the pixels of the whole window.
  Image Capture(Engine& engine);

 private:
  /// The pages that are there are being read while the window opens.
  Display(const WindowOptions& options, std::vector<PageFile> pages);
  Display(const WindowOptions& options, std::vector<PageFile> files, std::vector<PageFile> latePages,
          PageLoader&& pages, int pageCount);

  /// Goes on with a page that came later, a band a frame, or looks now and then for the next that has come.
  void TakeLatePages();
  /// Those rows are all uploaded, and their free space may hold small copies.
  void Took(const PageRows& rows);
  std::vector<FreeArea> ReadyFreeSpace() const;
  /// The rows that the file fills, down to the next file of its page.
  PageRows RowsOf(const PageFile& file) const;

  Window _window;
  std::unique_ptr<GlDevice> _device;
  FrameBuilder _builder;
  /// Every file of the pages.
  std::vector<PageFile> _files;
  /// Those not there yet, in no order.
  std::vector<PageFile> _latePages;
  /// One that has come and is being uploaded.
  std::optional<PageLoader> _arriving;
  PageRows _arrivingRows;
  /// The rows of the files not there yet, or still being uploaded.
  std::vector<PageRows> _missing;
  int _framesToLook = 0;
  bool _waits = false;
};

}  // namespace brinewick
