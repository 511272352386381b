#pragma once

#include <map>
#include <optional>

#include "app/game.h"
#include "engine/host.h"
#include "engine/platform/display.h"

namespace brinewick {

/// What the playtest tool's options set.
struct HeadlessOptions {
  /// Needs a manual time.
  HostOptions host;
  IVec2 size{720, 1280};
  /// Stored before start-up.
  std::map<std::string, int> settings;
  /// Draws every frame that it runs, as a window would, and not only for a picture or a measure.
  bool drawEveryFrame = false;
  /// What a phone's notch, corners and home bar hide, in pixels.
  Insets safeArea;
};

/// The real game on a clock of its own, with one finger to play it. Points are in screen units.
class HeadlessGame {
 public:
  static constexpr float kFrameSeconds = 1.0F / 60;

  /// Runs the first frame.
  explicit HeadlessGame(const HeadlessOptions& options);

  Engine& GetEngine() { return _game->GetEngine(); }
  /// Made on first use, so that a run that draws nothing needs no OpenGL.
  Display& GetDisplay();

  void RunFrames(long count);
  void Wait(double seconds);
  /// Refuses a time that the game's clock cannot hold.
  void Skip(double seconds);
  void Away(double seconds);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  /// Throws when no field is being edited.
  void Type(std::string_view text);

 private:
  void CheckClockMove(double seconds) const;
  void Report(void (Input::*report)(int, Vec2), Vec2 point);

  IVec2 _size;
  Insets _safeArea;
  bool _drawEveryFrame;
  Host _host;
  std::optional<Display> _display;
  std::optional<Game> _game;
};

}  // namespace brinewick
