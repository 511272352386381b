#include "engine/platform/video_driver.h"

#include <SDL.h>

#include <stdexcept>

namespace brinewick {

void ChooseVideoDriver(bool offscreen) {
  // Keys only while the canvas has the focus, so that they leave the page's text box alone.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (offscreen) throw std::runtime_error("A browser has only its canvas");
}

}  // namespace brinewick
