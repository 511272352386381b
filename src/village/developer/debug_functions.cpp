/*
 * Carries out developer shortcuts that change the game data or the village screen directly. The
 * game manager holds the data, the village redraws what depends on it, and one line of text on the
 * unfolded sheet reports the current state or a refusal.
 */
#include "village/developer/debug_functions.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/tutorial_mark.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "panel/gorb_panel_handler.h"
#include "village/menu_manager.h"

namespace brinewick {

void DebugFunctions::ToggleButtonsGroup() {
  buttonsGroup->SetActive(!buttonsGroup->IsActive());
  // Folding the sheet needs no new text. Unfolding rewrites the line, which also wipes an older
  // "not supported" message.
  if (!buttonsGroup->IsActive()) return;
  WaitBtnUpTxt->SetText(fmt::format("Wait Touch up {}", GorbTools::CarouselsShouldWaitForTouchUp));
}

void DebugFunctions::SetAllBoatsTo3Seats() {
  for (const auto& [id, boat] : GameManager::Instance().gameData.boatInventory) {
    boat->seats = 3;
    _village.UpdateBoatSprite(id);
  }
}

void DebugFunctions::ResetGorbData() {
  // The mark has to go before the scene loads, because the village intro reads it to decide
  // whether to start the tutorial.
  Host::Get().settings.DeleteKey(TutorialMark::kKey);
  GameManager::Instance().DebugResetGorbData();
  // The slots still hold the boats and traps of the game that is gone.
  Engine::Get().LoadScene(Engine::Get().ScenePath());
}

void DebugFunctions::DebugMultistacks() {
  GameManager::Instance().TryBuyFoodStack(Food(Guid::New(), SKU::Trash_0, 515), true, false);
}

void DebugFunctions::ShightAllGorbs() {
  GameManager::Instance().DebugAddAllGorbsToSightedList();
  GameManager::Instance().DebugAddAllFoodToSightedList();
}

void DebugFunctions::OpenOptions() {
  buttonsGroup->SetActive(false);
  _village.gorbPanelInstance->SetAsOptionsMenu();
}

void DebugFunctions::SetRenderTexFormat(RenderTextureFormat format, const std::string& name) {
  if (!_village.SetRenderTexFormat(format)) WaitBtnUpTxt->SetText(name + " not supported");
}

void DevLoadSceneAsync::LoadAsync() {
  // Scene is read when the delay ends, not when LoadAsync is called.
  CallAfter(2, [this] { Engine::Get().LoadScene(Scene); });
}

}  // namespace brinewick
