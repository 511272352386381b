/*
 * Finds the carousel side of the game's village screen by a cast, null without a screen.
 */
#include "foundation/bridges/village_carousel.h"

#include "core/game_manager.h"
#include "core/village_screen.h"

namespace brinewick {

IVillageCarousel* IVillageCarousel::Registered() {
  return dynamic_cast<IVillageCarousel*>(GameManager::Instance().Village());
}

}  // namespace brinewick
