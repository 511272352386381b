#include "engine/platform/main_loop.h"

// A browser's loop: the page calls a frame at each of its repaints, and the game must return to it in between.

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/platform/display.h"
#include "engine/platform/page.h"
#include "engine/platform/window_events.h"
#include "engine/time/background_job.h"

namespace brinewick {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// What a frame leaves to the work that threads would do elsewhere: decoding sounds, timers, the ad service.
constexpr auto kBetweenFramesShare = std::chrono::milliseconds(8);

struct WebLoop {
  std::unique_ptr<Running> running;
  WindowEvents events;
  SteadyClock::time_point lastFrame = SteadyClock::now();
};

/// The page tells of its being hidden and shown itself, at once; SDL's word for it comes only with the next frame.
bool IsVisibility(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
  }
}

void RunFrame(void* argument) {
  auto& loop = *static_cast<WebLoop*>(argument);
  Engine& engine = loop.running->GetEngine();
  Display& display = loop.running->GetDisplay();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!IsVisibility(event)) loop.events.Handle(event);
  }
  const auto now = SteadyClock::now();
  if (engine.IsPaused()) {
    loop.lastFrame = now;
    return;
  }
  // A screen that repaints faster than the host's rate skips repaints, as the desktop's loop sleeps; a little early is
  // still on time, since repaints come at the screen's own steps.
  const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(Host::Get().targetFrameRate, 1);
  if (now - loop.lastFrame < period * 3 / 4) return;
  const float seconds = std::chrono::duration<float>(now - loop.lastFrame).count();
  loop.lastFrame = now;
  try {
    engine.SetScreen(display.GetScreen());
    // Under the page's loading screen the game draws, to take its first pictures in, but its time stands still, so
    // that a new player sees the opening from its start.
    engine.RunFrame(loop.running->FrameSeconds(page::IsLoading() ? 0 : seconds));
    page::FollowTextField();
    display.Draw(display.Prepare(engine));
    display.GetWindow().Present();
    if (page::IsLoading()) page::ShowFrameDrawn(display.IsTakingArt());
    BetweenFrames::RunAll(SteadyClock::now() + kBetweenFramesShare);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "brinewick: %s\n", failure.what());
    emscripten_cancel_main_loop();
  }
}

}  // namespace

void RunMainLoop(std::unique_ptr<Running> running) {
  Engine& engine = running->GetEngine();
  const Window& window = running->GetDisplay().GetWindow();
  page::Attach(engine);
  // Kept for as long as the page is open: nothing comes after the last frame.
  auto* loop = new WebLoop{std::move(running), WindowEvents(engine, window)};
  emscripten_set_main_loop_arg(RunFrame, loop, 0, false);
}

// The page shows what the game could not do from what it writes to the console.
void ShowStartFailure(const std::string&) {}

}  // namespace brinewick
