#pragma once

#include <memory>
#include <string>

namespace brinewick {

class Display;
class Engine;

/// A game that runs: the engine, the display that shows it, and whatever the two stand on.
class Running {
 public:
  virtual ~Running() = default;
  virtual Engine& GetEngine() = 0;
  virtual Display& GetDisplay() = 0;
  /// How far a frame moves the game's time on, when `passed` seconds have passed since the last one: as far, unless
  /// the game keeps a clock of its own, which only it moves on.
  virtual float FrameSeconds(float passed) { return passed; }
};

/// Runs and shows frames, at most at the host's target rate, until the window is closed or the process is told to
/// end, and then ends the game. While the window is minimised the engine is paused and the process sleeps. In a
/// browser it returns at once: the page calls the frames from then on, and keeps the game for as long as it is open.
void RunMainLoop(std::unique_ptr<Running> running);

/// Tells the player why the game cannot start, in a window of its own where there is a display: a game started from
/// its icon has no terminal to say it in. Returns once the player has closed it, or at once without a display.
void ShowStartFailure(const std::string& reason);

}  // namespace brinewick
