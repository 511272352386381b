/*
 * Ties the end of a screen load to the restart of game time, with both components on one node.
 */
#include "foundation/bridges/gameplay_pause.h"

#include "foundation/screen_load/screen_load_components.h"

namespace brinewick {

GameplayPause& UnpauseWhenLoaded(Node& node) {
  auto& pause = node.Add<GameplayPause>();
  node.Add<ScreenLoaderManagerListenerExposer>().OnScreenLoadCompleted.Add(pause, &GameplayPause::Unpause);
  return pause;
}

}  // namespace brinewick
