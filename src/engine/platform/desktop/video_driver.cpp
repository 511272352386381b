#include "engine/platform/video_driver.h"

#include <SDL.h>

namespace brinewick {

void ChooseVideoDriver(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen. Wayland is only
    // tried where it could be, because it prints a complaint of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  }
}

}  // namespace brinewick
