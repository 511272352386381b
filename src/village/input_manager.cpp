/*
 * Passes button presses on to the village screen of the moment. General buttons are matched by
 * code alone, while a dock button calls the village itself because it must also bring its slot
 * number. Both paths look the village up at every press and do nothing when there is none.
 */
#include "village/input_manager.h"

#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "views/gorb_popup_handler.h"
#include "village/menu_manager.h"

namespace brinewick {

void InputManager::ProcessInput(ButtonCode code) {
  MenuManager* village = MenuManager::Current();
  // An open panel is not among these guards, since the panel's own back button arrives here as a
  // code too.
  if (!village || village->Popup().IsOpen() || village->IsMapOpen() || village->IsSliding()) return;
  GorbPanelHandler& panel = *village->gorbPanelInstance;
  switch (code) {
    case ButtonCode::NextMenuView: return village->CycleMainMenu(true, false);
    case ButtonCode::PrevMenuView: return village->CycleMainMenu(false, false);
    case ButtonCode::GorbPanelBackBtn: return village->HideGorbPanel();
    case ButtonCode::OptionsMenuBar: return Log::Info("Options temporarily blocked");
    case ButtonCode::ShopMenuBar: return panel.SetAsShopMode();
    case ButtonCode::CatalogMenuBar: return panel.SetAsGorbCatalog(false);
    case ButtonCode::MapMenuBar: return village->OpenMapMenu();
    case ButtonCode::OpenFoodStorage: return panel.SetAsFoodStorage(true, false);
    case ButtonCode::OpenGorbStorage: return panel.SetAsGorbStorage(false);
    case ButtonCode::OpenMarket: return village->MarketBtnPressed();
    case ButtonCode::OpenQuests: return panel.SetAsQuestPanel();
    case ButtonCode::ShowMinigameSelect: return panel.ShowMinigameSelect();
    default: return;
  }
}

void DockBtn::OnPointerUp(const Touch&) {
  // Leaving the button clears press, so a touch that slides off before it is lifted sends nothing.
  if (MenuManager* village = MenuManager::Current(); press && village)
    village->OnDockBtnPressed(buttonCode, slotNumber);
  Press(false);
}

void DockBtn::Press(bool pressed) {
  press = pressed;
  if (Renderer* renderer = GetNode().GetRenderer()) renderer->color = pressed ? pressedColor : kWhite;
}

}  // namespace brinewick
