#pragma once

#include <string>

#include "engine/scene/screen.h"
#include "support/child_process.h"

namespace brinewick {

/// An X server just the size of the window, and its mouse. Points are in screen units.
class Desktop {
 public:
  explicit Desktop(Screen window);
  ~Desktop();
  Desktop(const Desktop&) = delete;

  /// DISPLAY=..., for the environment of a program that is to show its window here.
  const std::string& Variable() const { return _variable; }
  void Click(Vec2 point) const { UseMouse(MoveTo(point) + "click 1"); }
  void Drag(Vec2 from, Vec2 to) const { UseMouse(DragScript(from, to)); }

  /// Words for the mouse program, to move the pointer there.
  std::string MoveTo(Vec2 point) const;
  /// Words for the mouse program, to press at `from`, move to `to` in small steps and let go.
  std::string DragScript(Vec2 from, Vec2 to) const;
  /// The mouse program, reading a script of its own words from its input.
  ChildProcess StartMouse() const;

 private:
  void UseMouse(const std::string& script) const;

  Screen _window;
  ChildProcess _server;
  std::string _variable;
};

}  // namespace brinewick
