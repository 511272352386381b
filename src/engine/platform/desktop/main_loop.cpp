#include "engine/platform/main_loop.h"

// The desktop's loop; a browser has its own, in web/main_loop.cpp.

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/platform/display.h"
#include "engine/platform/window_events.h"
#include "engine/text/text_field.h"

namespace brinewick {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Where there is no keyboard, this is what brings up the one on the screen.
void AskForTextWhileEditing() {
  const bool wanted = TextField::Focused() != nullptr;
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void RunMainLoop(std::unique_ptr<Running> running) {
  Engine& engine = running->GetEngine();
  Display& display = running->GetDisplay();
  WindowEvents events(engine, display.GetWindow());
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (true) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.Handle(event);
    while (engine.IsPaused() && !events.QuitAsked() && SDL_WaitEvent(&event)) {
      events.Handle(event);
      lastFrame = SteadyClock::now();
    }
    if (events.QuitAsked()) return;

    const auto now = SteadyClock::now();
    engine.SetScreen(display.GetScreen());
    engine.RunFrame(running->FrameSeconds(std::chrono::duration<float>(now - lastFrame).count()));
    lastFrame = now;
    AskForTextWhileEditing();
    display.Draw(display.Prepare(engine));
    display.GetWindow().Present();

    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(Host::Get().targetFrameRate, 1);
    nextFrame = std::max(nextFrame + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void ShowStartFailure(const std::string& reason) {
  // Without a display this fails at once, and standard error has said it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brinewick", reason.c_str(), nullptr);
}

}  // namespace brinewick
