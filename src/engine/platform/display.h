#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/screen.h"

namespace brinewick {

class GlDevice;
class PageLoader;

/// A window that shows the engine's frames. It loads the host's artwork, and throws a line for the player when that
/// is broken or there is nothing to draw with.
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
  const DrawList& Prepare(Engine& engine) { return _builder.Build(engine); }
  /// Returns when everything has really been drawn.
  void Finish();
  /// Draws a frame and gives the pixels of the whole window.
  Image Capture(Engine& engine);

 private:
  /// The pages are being read while the window opens.
  Display(const WindowOptions& options, PageLoader&& pages);

  Window _window;
  std::unique_ptr<GlDevice> _device;
  FrameBuilder _builder;
};

}  // namespace brinewick
