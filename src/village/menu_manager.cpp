/*
 * Brings the village screen to life and links its panels, slots and currency display to the game.
 * OnCreate sets up what works without a panel, then Start makes the panels and popup, registers
 * the screen with the game and builds the slots from the resulting state. After that, control
 * arrives through callbacks: a resize runs FitToScreen, and a panel that opens or closes reports
 * to OnGorbPanelSet, which adjusts the menu bar and swiping.
 */
#include "village/menu_manager.h"

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "foundation/gestures/swipe_manager.h"
#include "foundation/ui/game_button.h"
#include "panel/gorb_panel_handler.h"
#include "panel/panel_template.h"
#include "views/currency_bar.h"
#include "views/gorb_popup_handler.h"
#include "village/input_manager.h"
#include "village/map/map_panel_handler.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {

// Null also when the registered carousel is of another type, because the cast then fails.
MenuManager* MenuManager::Current() { return dynamic_cast<MenuManager*>(IVillageCarousel::Registered()); }

void MenuManager::OnCreate() {
  GameButton::processInput = &InputManager::ProcessInput;
  Engine::Get().OnScreenResized.Add(*this, &MenuManager::FitToScreen);
  _renderTexFormat = GetSupportedRenderTextureFormat();
  // Must come before FitToScreen, which moves both permanent slots and dereferences their pointers
  // without a check.
  BuildPermanentNotifSlots();
  FitToScreen();
}

void MenuManager::Start() {
  gorbPanelInstance = &MakeGorbPanel(GetNode(), *this);
  mapPanelInstance = &MakeMapPanel(GetNode(), *this);
  gorbPopupInstance = &MakePopup(GetNode());
  gorbPopupInstance->OnOpenedInTutorial.Add(*this, [this] { CheckTutorialStep(); });

  // This completes whatever ran out while the game was closed, so the slots are built on the state that results.
  GameManager::Instance().SetMenuManager(*this);
  gorbPanelInstance->Init();
  // Needs the popup made above, because it hands the video player to it.
  BindVideoPlayer();
  BuildBoatSlots();
  BuildTrapSlots();
  UpdateGoldTxt();
  UpdateGemsTxt();
  ConstructVillageCarouselDots();

  if (ShownIntroVillageView || Host::Get().withoutSavesOrIntro) {
    CheckIfPlayerCompletedTheTutorial();
  } else {
    StartVillageIntro();
    ShownIntroVillageView = true;
  }
}

void MenuManager::OnDestroy() {
  // The hook is static and would otherwise outlive this screen.
  GameButton::processInput = nullptr;
  isTutorialMode = false;
}

void MenuManager::FitToScreen() {
  const Rect view = Camera::View();
  // Twice the distance from the origin to the farther edge, so the size stays symmetric about the
  // origin even if the view is not: x from -9 to 11 gives 22, not 20.
  camWorldSize = {2 * std::max(-view.min.x, view.max.x), 2 * std::max(-view.min.y, view.max.y)};
  FitCarouselToScreen();
  ShowEventNotifSlots(_notifSlotsShown, true);
  if (swipeManager && !IsPanelOpen()) swipeManager->OnGorbPanelShown(false);
}

void MenuManager::UpdateGoldTxt() {
  currencyPosSetter->GoldTxt->SetText(std::to_string(GameManager::Instance().gameData.gold));
}

void MenuManager::UpdateGemsTxt() {
  currencyPosSetter->GemsTxt->SetText(std::to_string(GameManager::Instance().gameData.gems));
}

void MenuManager::ButtonClickSound(bool interactable) { sounds::ButtonClick(interactable).Play(); }

void MenuManager::HideGorbPanel() { Show(*gorbPanelInstance, false); }

void MenuManager::MarketBtnPressed() {
  ButtonClickSound(true);
  gorbPanelInstance->SetAsMarketPromos();
}

void MenuManager::OnGorbPanelSet(bool set) {
  // The map may open before the panel that it replaces has closed.
  villageMenuBarHandler->ShowBar(!set && !IsMapOpen(), false, 0);
  if (swipeManager) swipeManager->OnGorbPanelShown(set);
}

IPagedPanel& MenuManager::PagedPanel() { return *gorbPanelInstance; }

SwipeManager& MenuManager::Swipes() { return *swipeManager; }

// A panel that is not made yet counts as closed, since FitToScreen can ask during OnCreate, before
// Start has run.
bool MenuManager::IsPanelOpen() const { return gorbPanelInstance && gorbPanelInstance->IsOpen(); }

bool MenuManager::IsMapOpen() const { return mapPanelInstance && IsShown(*mapPanelInstance); }

// Any other response buys nothing and opens nothing. The callback keeps `this`, so it must not run
// after the screen is gone.
std::function<void(int)> MenuManager::OnPurchaseAnswer(std::function<void()> buy) {
  return [this, buy = std::move(buy)](int response) {
    if (response == PopupResponse::Confirm) buy();
    if (response == PopupResponse::NoCoin) gorbPanelInstance->SetAsShopMode();
  };
}

}  // namespace brinewick
