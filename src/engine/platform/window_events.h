#pragma once

#include <cstdint>

#include "engine/math.h"

union SDL_Event;

namespace brinewick {

class Engine;
class Window;

/// Tells the engine what happens to the window: fingers, keys, focus and minimising. The mouse is one more finger.
class WindowEvents {
 public:
  WindowEvents(Engine& engine, const Window& window) : _engine(engine), _window(window) {}

  void Handle(const SDL_Event& event);
  bool QuitAsked() const { return _quitAsked; }

 private:
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void Press(int finger, Vec2 point);
  void HandleKey(int32_t code);
  void HandleWindow(uint8_t change);
  /// From fractions of the window, counted from its upper left corner.
  Vec2 ToScreen(float across, float down) const;
  Vec2 MouseToScreen(int x, int y) const;

  Engine& _engine;
  const Window& _window;
  bool _quitAsked = false;
};

}  // namespace brinewick
