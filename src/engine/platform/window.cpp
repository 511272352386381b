/*
 * Opens an SDL window with an OpenGL ES 3.0 context and reports its size and safe area.
 * Construction follows member order, video system, window, context, and destruction runs the other
 * way, so the context goes before the window it draws to. Sizes come in two units, points and
 * drawable pixels, and SafeArea converts from the first to the second.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/page.h"
#include "engine/platform/video_driver.h"

namespace brinewick {
namespace {

constexpr IVec2 kSmallestSize{180, 320};
constexpr int kUsualHeight = 960;

[[noreturn]] void Fail(const char* problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// 9:16, and as tall as leaves room for the window's frame.
IVec2 SizeForDesktop() {
  SDL_Rect desktop;
  const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h * 9 / 10 : kUsualHeight;
  // Dividing first keeps the ratio exact: a usable height of 1040 gives 936, a step of 58 and a
  // window of 522 by 928.
  const int step = std::max(height, kSmallestSize.y) / 16;
  return {9 * step, 16 * step};
}

SDL_Window* Open(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const IVec2 size = options.size.y > 0 ? options.size : SizeForDesktop();
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// A closed terminal quits as a closed window does, through the quit that SDL makes of SIGTERM.
void OnHangUp(int) { std::raise(SIGTERM); }

}  // namespace

Window::Video::Video(bool offscreen) {
  // The driver hint has to be in place before SDL_InitSubSystem reads it.
  ChooseVideoDriver(offscreen);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (!offscreen) std::signal(SIGHUP, OnHangUp);
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(Open(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
  // A window that failed to open leaves the context null too, so this one check covers both.
  if (!_context) Fail("The graphics driver does not offer OpenGL ES 3.0");
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
  // Applies to the current context, which SDL_GL_CreateContext has just made this one.
  SDL_GL_SetSwapInterval(1);
}

IVec2 Window::Pixels() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

Screen Window::GetScreen() const {
  const IVec2 pixels = Pixels();
  return {{static_cast<float>(std::max(pixels.x, 1)), static_cast<float>(std::max(pixels.y, 1))}, SafeArea()};
}

Insets Window::SafeArea() const {
  const Insets inPoints = page::SafeArea();
  const IVec2 points = Points();
  // With 960 points and 1920 pixels of height the scale is 2, so an inset of 44 becomes 88. The
  // height's scale serves all four sides, and a window without height keeps 1 instead of dividing
  // by zero.
  const float scale = points.y > 0 ? static_cast<float>(Pixels().y) / static_cast<float>(points.y) : 1.F;
  return {inPoints.left * scale, inPoints.right * scale, inPoints.top * scale, inPoints.bottom * scale};
}

IVec2 Window::Points() const {
  IVec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Image& icon) {
  // The surface borrows the icon's pixels, so freeing it leaves the image intact.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace brinewick

#ifdef __SANITIZE_ADDRESS__
// A graphics driver that is unloaded takes the pointers to its memory along, which would then count as our leak.
extern "C" int dlclose(void*) { return 0; }
// LeakSanitizer finds these hooks by name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
