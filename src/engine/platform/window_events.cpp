/*
 * Sorts SDL events by type and turns them into calls on the engine's input, its pause switch or
 * the quit flag. Mouse and touch take the same road: each becomes a numbered finger at a point in
 * window pixels, counted from the lower left corner. Presses are checked against the visible
 * picture, while moves and releases pass unchecked, so a drag may leave the picture and still end.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/window.h"

namespace brinewick {
namespace {

constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

/// Keeps clear of the mouse's number.
int NumberOf(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0xFFFFFF); }

}  // namespace

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleFinger(event);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym);
    case SDL_TEXTINPUT: return Guarded([&] { _engine.input.OnTextTyped.Invoke(event.text.text); });
    case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
    case SDL_QUIT: _quitAsked = true;
  }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
  // SDL also reports the first finger as a mouse.
  if (event.type == SDL_MOUSEMOTION) {
    // A mouse counts as a finger on the glass only while its left button is held, so hovering is
    // dropped here.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return;
    return _engine.input.FingerMove(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = MouseToScreen(event.button.x, event.button.y);
  event.type == SDL_MOUSEBUTTONDOWN ? Press(kMouseFinger, point) : _engine.input.FingerUp(kMouseFinger, point);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  // A touchpad's fingers are not on the picture: they move the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  // The low 24 bits of the id plus one: id 0 becomes finger 1, which leaves 0 to the mouse.
  const int finger = NumberOf(event.tfinger.fingerId);
  const Vec2 point = ToScreen(event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) Press(finger, point);
  if (event.type == SDL_FINGERMOTION) _engine.input.FingerMove(finger, point);
  if (event.type == SDL_FINGERUP) _engine.input.FingerUp(finger, point);
}

void WindowEvents::Press(int finger, Vec2 point) {
  // What lies behind the bars cannot be seen, so it cannot be pressed.
  if (_window.GetScreen().View().Contains(point)) _engine.input.FingerDown(finger, point);
}

void WindowEvents::HandleKey(SDL_Keycode code) {
  for (const auto& binding : kKeys) {
    // No code stands twice in the table, so one press invokes the event at most once.
    if (binding.first == code) Guarded([&] { _engine.input.OnKeyPressed.Invoke(binding.second); });
  }
}

void WindowEvents::HandleWindow(uint8_t change) {
  switch (change) {
    // The release may go to another window, so a finger still down would otherwise stay down.
    case SDL_WINDOWEVENT_FOCUS_LOST: return _engine.input.CancelFingers();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return _engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return _engine.SetPaused(false);
  }
}

Vec2 WindowEvents::ToScreen(float across, float down) const {
  const IVec2 pixels = _window.Pixels();
  // SDL counts down from the top, the screen up from the bottom: in a window 600 pixels high, 0.25
  // down gives 450.
  return {across * pixels.x, (1 - down) * pixels.y};
}

Vec2 WindowEvents::MouseToScreen(int x, int y) const {
  const IVec2 points = _window.Points();
  // The mouse comes in window points, which a dense display splits into several pixels. The half
  // aims at the point's middle: x = 10 of 400 points on 800 pixels gives 21.
  return ToScreen((x + 0.5f) / points.x, (y + 0.5f) / points.y);
}

}  // namespace brinewick
