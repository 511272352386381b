/*
 * Runs a virtual X server and plays mouse scripts on it. The server picks its own display number,
 * and the first line it prints completes the variable that its clients need.
 */
#include "support/desktop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>

namespace brinewick {

Desktop::Desktop(Screen window)
    : _window(window),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
               fmt::format("{:.0f}x{:.0f}x24", window.pixelSize.x, window.pixelSize.y)}),
      _variable("DISPLAY=:" + _server.ReadLine().value()) {}

Desktop::~Desktop() {
  _server.Signal(SIGTERM);
  _server.Finish();
}

std::string Desktop::MoveTo(Vec2 point) const {
  // X counts rows downwards, so y is negated.
  const Vec2 pixel = _window.ToPixels({point.x, -point.y});
  return fmt::format("mousemove {:.0f} {:.0f} ", pixel.x, pixel.y);
}

std::string Desktop::DragScript(Vec2 from, Vec2 to) const {
  constexpr int kSteps = 8;
  std::string script = MoveTo(from) + "mousedown 1 ";
  // The eighth step lands exactly on `to`.
  for (int step = 1; step <= kSteps; ++step) script += "sleep 0.05 " + MoveTo(from + (to - from) * step / kSteps);
  return script + "sleep 0.05 mouseup 1 ";
}

ChildProcess Desktop::StartMouse() const { return ChildProcess({"env", _variable, "xdotool", "-"}); }

void Desktop::UseMouse(const std::string& script) const {
  ChildProcess mouse = StartMouse();
  mouse.WriteLine(script);
  EXPECT_EQ(mouse.Finish(), 0);
}

}  // namespace brinewick
