/*
 * Plays the game by running its frames one at a time and feeding it finger and key events. The
 * public actions end in RunFrames, so the game has moved on by the time a call returns. Skip and
 * Away also move the clock of the Host, which is built before the display and the game and
 * outlives both.
 */
#include "playtest/headless_game.h"

#include <cmath>
#include <stdexcept>

#include "core/balance.h"
#include "engine/input/input.h"
#include "engine/text/text_field.h"

namespace brinewick {
namespace {

constexpr int kDragFrames = 12;
/// Timer events are handed out one a frame, and every boat, trap and notification may have one.
constexpr int kCatchUpFrames = 2 * GorbTools::defMaxSystemSlots + 4;

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : _size(options.size), _safeArea(options.safeArea), _drawEveryFrame(options.drawEveryFrame), _host(options.host) {
  for (const auto& [key, value] : options.settings) _host.settings.SetInt(key, value);
  _host.settings.Save();
  // Built here and not in the initializer list, because the settings must be saved first.
  _game.emplace(Screen{{static_cast<float>(_size.x), static_cast<float>(_size.y)}, _safeArea});
  RunFrames(1);
}

Display& HeadlessGame::GetDisplay() {
  return _display ? *_display : _display.emplace(WindowOptions{.size = _size, .offscreen = true});
}

void HeadlessGame::RunFrames(long count) {
  for (long frame = 0; frame < count; ++frame) {
    GetEngine().RunFrame(kFrameSeconds);
    if (!_drawEveryFrame) continue;
    Display& display = GetDisplay();
    display.Draw(display.Prepare(GetEngine()));
    display.Finish();
  }
}

// Rounds to the nearest frame. As a float, 1/60 is slightly too large, so 0.25 s comes to
// 14.9999992 frames: rounding gives 15, where cutting off would give 14.
void HeadlessGame::Wait(double seconds) { RunFrames(std::lround(seconds / kFrameSeconds)); }

void HeadlessGame::CheckClockMove(double seconds) const {
  // Between 1970 and the end of the year 9999, where every stamp and day of the game is counted.
  constexpr double kLatest = 253402300799;
  const double now = std::chrono::duration<double>(_host.clock.Now().time_since_epoch()).count();
  // NaN compares false with both limits, so without the first test it would pass.
  if (!std::isfinite(seconds) || now + seconds < 0 || now + seconds > kLatest) {
    throw std::runtime_error("The clock cannot be moved that far.");
  }
}

void HeadlessGame::Skip(double seconds) {
  CheckClockMove(seconds);
  _host.AdvanceClock(seconds);
  RunFrames(kCatchUpFrames);
}

void HeadlessGame::Away(double seconds) {
  CheckClockMove(seconds);
  // The clock jumps while the engine is paused, so the game meets the lost time on resuming; Skip
  // moves it under a running game.
  GetEngine().SetPaused(true);
  _host.AdvanceClock(seconds);
  GetEngine().SetPaused(false);
  RunFrames(kCatchUpFrames);
}

void HeadlessGame::Tap(Vec2 point) {
  Report(&Input::FingerDown, point);
  Report(&Input::FingerUp, point);
  RunFrames(1);
}

void HeadlessGame::Drag(Vec2 from, Vec2 to) {
  Report(&Input::FingerDown, from);
  // Step 0 would repeat the press. Step 12 has the factor 1, so the finger is at `to` before it
  // lifts there.
  for (int step = 1; step <= kDragFrames; ++step) {
    Report(&Input::FingerMove, Lerp(from, to, static_cast<float>(step) / kDragFrames).XY());
  }
  Report(&Input::FingerUp, to);
  RunFrames(1);
}

void HeadlessGame::Type(std::string_view text) {
  const Handle<TextField> field = TextField::Focused();
  if (!field) throw std::runtime_error("No text field is being edited.");
  // As a player would: all of it selected and taken away, the new text typed, and Enter.
  field->SelectAll();
  Input& input = GetEngine().input;
  input.OnKeyPressed.Invoke(Key::Backspace);
  input.OnTextTyped.Invoke(text);
  input.OnKeyPressed.Invoke(Key::Enter);
  // The handle is tested again, since Enter may have ended the field itself.
  if (field) field->EndEdit();
  RunFrames(1);
}

void HeadlessGame::Report(void (Input::*report)(int, Vec2), Vec2 point) {
  (GetEngine().input.*report)(0, GetEngine().GetScreen().ToPixels(point));
  // A frame after each report keeps press, moves and release in separate frames: a drag takes 1 +
  // 12 + 1, and one more at its end.
  RunFrames(1);
}

}  // namespace brinewick
