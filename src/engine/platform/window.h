#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/screen.h"

struct SDL_Window;

namespace brinewick {

/// How the window is opened.
struct WindowOptions {
  std::string title;
  /// In the desktop's points. Zero picks a portrait size that suits the desktop.
  IVec2 size{0, 0};
  /// Draws into memory, and needs no display.
  bool offscreen = false;
};

/// A window with a current OpenGL ES 3 context.
class Window {
 public:
  /// Throws one line for the player when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);

  /// In pixels, of which a dense display has several to the point.
  IVec2 Pixels() const;
  IVec2 Points() const;
  /// In pixels. A desktop's window has no notch and no home bar, so all of it is safe; a page asks the browser.
  Insets SafeArea() const;
  Screen GetScreen() const;

  void SetIcon(const Image& icon);
  void Present();

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace brinewick
