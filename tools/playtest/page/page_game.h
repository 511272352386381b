#pragma once

#include <map>
#include <string>

#include "app/game.h"
#include "engine/host.h"
#include "engine/platform/display.h"

namespace brinewick {

/// What the page's test build is started with.
struct PageOptions {
  /// Needs a manual time.
  HostOptions host;
  /// Stored before start-up.
  std::map<std::string, int> settings;
};

/// The shipped game in its own window and main loop, but on the playtest's clock, so that a browser test can move time
/// on. Its fingers and keys come from the window alone: nothing here presses for the player.
class PageGame {
 public:
  static constexpr float kFrameSeconds = 1.0F / 60;

  explicit PageGame(const PageOptions& options);

  Engine& GetEngine() { return _game.GetEngine(); }
  Display& GetDisplay() { return _display; }

  void RunFrames(long count);
  void Wait(double seconds);
  void Skip(double seconds);
  void Away(double seconds);
  /// Where a point in screen units lies in the window: the fractions of its width and height from its upper left
  /// corner, which is how a page places a touch.
  Vec2 InWindow(Vec2 units);

 private:
  Host _host;
  Display _display;
  Game _game;
};

}  // namespace brinewick
