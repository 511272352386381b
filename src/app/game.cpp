/*
 * Sets up the game state, then the engine, the objects under its persistent root and the two
 * scenes. Members end in reverse order, so the engine is gone before the game state is destroyed.
 */
#include "app/game.h"

#include "app/content_check.h"
#include "app/load_screen_template.h"
#include "app/save_notice.h"
#include "audio/sfx_manager.h"
#include "core/game_manager.h"
#include "minigame/contest_template.h"
#include "tutorial/tutorial_manager.h"
#include "village/village_template.h"

namespace brinewick {

Game::LoadedState::LoadedState() {
  // If this throws, the destructor does not run, so DestroyInstance is not called for a state that
  // was never loaded.
  CheckContent();
  GameManager::Load();
}

Game::LoadedState::~LoadedState() { GameManager::DestroyInstance(); }

Game::Game(Screen screen) : _engine(screen) {
  SFXManager::Create();
  MakeLoadScreen(_engine.PersistentRoot());
  MakeSaveNotice(_engine.PersistentRoot());
  _engine.AddScene(kVillageScene, [](Node& root) { BuildVillageScene(root, MakeTutorial); });
  _engine.AddScene(kContestScene, BuildContestScene);
  _engine.LoadScene(kVillageScene);
}

}  // namespace brinewick
