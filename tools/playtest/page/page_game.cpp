#include "playtest/page/page_game.h"

#include <cmath>

#include "core/balance.h"
#include "engine/time/background_job.h"

namespace brinewick {
namespace {

/// Timer events are handed out one a frame, and every boat, trap and notification may have one.
constexpr int kCatchUpFrames = 2 * GorbTools::defMaxSystemSlots + 4;
/// What each frame leaves to the work that threads would do elsewhere, as the main loop leaves it.
constexpr auto kBetweenFrames = std::chrono::milliseconds(8);

/// Before the game reads them.
void StoreSettings(Host& host, const std::map<std::string, int>& settings) {
  for (const auto& [key, value] : settings) host.settings.SetInt(key, value);
  host.settings.Save();
}

}  // namespace

PageGame::PageGame(const PageOptions& options)
    : _host(options.host),
      _display({.title = "Brinewick"}),
      _game((StoreSettings(_host, options.settings), _display.GetScreen())) {
  _display.GetWindow().SetIcon(ReadPng(_host.contentDirectory / "icon.png"));
}

void PageGame::RunFrames(long count) {
  for (long frame = 0; frame < count; ++frame) {
    GetEngine().SetScreen(_display.GetScreen());
    GetEngine().RunFrame(kFrameSeconds);
    // As the main loop does after each frame: where there are no threads, the timers and the decoding run here.
    BetweenFrames::RunAll(std::chrono::steady_clock::now() + kBetweenFrames);
  }
}

void PageGame::Wait(double seconds) { RunFrames(std::lround(seconds / kFrameSeconds)); }

void PageGame::Skip(double seconds) {
  _host.AdvanceClock(seconds);
  RunFrames(kCatchUpFrames);
}

void PageGame::Away(double seconds) {
  GetEngine().SetPaused(true);
  _host.AdvanceClock(seconds);
  GetEngine().SetPaused(false);
  RunFrames(kCatchUpFrames);
}

Vec2 PageGame::InWindow(Vec2 units) {
  // Screen points are the window's pixels from its lower left corner.
  const Screen screen = _display.GetScreen();
  const Vec2 point = screen.ToPixels(units);
  return {point.x / screen.pixelSize.x, 1 - point.y / screen.pixelSize.y};
}

}  // namespace brinewick
