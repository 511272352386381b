/*
 * Opens and closes the panel, leads the back button, and moves the panel behind popups. Back
 * either steps up one level, reopens the mode kept in onBackMode, or closes the panel. Hiding the
 * panel resets both modes and tells the host, unless the app is closing or the scene is changing.
 */
#include "panel/gorb_panel_handler.h"

#include "audio/sounds.h"
#include "engine/log.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/screens.h"
#include "views/popup_mode.h"

namespace brinewick {
namespace {

constexpr int kBackdropBehindOrder = -2, kBackdropOverOrder = 45;

}  // namespace

void GorbPanelHandler::Init() {
  foodStorageHandler->SetValues(*this);
  gorbStorageHandler->SetValues(*this);
  trapperMainHandler->SetValues(*this);
  trapperManageHandler->SetValues(*this);
  feedGorbHandler->SetValues(*this);
  marketHandler->SetValues(*this);
  editCosmeticHandler->SetValues(*this);
  claimLootHandler->SetValues(*this);
  optionsHandler->SetValues();
  questHandler->SetValues(*this);
  shopHandler->SetValues(*this);
  minigameSelectHandler->SetValues(*this);
}

void GorbPanelHandler::Start() {
  if (ScreenLoadManager* loader = ScreenLoadManager::Instance()) loader->AddListener(this);
}

void GorbPanelHandler::OnDestroy() {
  if (ScreenLoadManager* loader = ScreenLoadManager::Instance()) loader->RemoveListener(this);
}

bool GorbPanelHandler::IsVillageListening() const {
  return !GameManager::closingApp && !_changingScene && Game().Village();
}

void GorbPanelHandler::OnEnable() {
  if (IsVillageListening()) host.OnGorbPanelSet(true);
}

void GorbPanelHandler::OnDisable() {
  if (!IsVillageListening()) return;
  editCosmeticHandler->ClearAllSlots();
  // The flag serves for one closing: exchange clears it as it is read, so the next closing reports
  // to the host again.
  if (!std::exchange(_excludeBottomBarAnimOnDisable, false)) host.OnGorbPanelSet(false);
  curMode = onBackMode = PanelMode::None;
  Log::Info("cur panel mode: none");
}

void GorbPanelHandler::OnBackBtnPressed() {
  ButtonClickSound(true);
  curGorbToFeed = nullptr;
  if (curMode == PanelMode::FeedCrew) return SetAsRaidSelectMode(curBoatRef->UniqueID);
  if (curMode == PanelMode::ManageTrapper) return SetAsGorbTrapper(true);
  if (curMode == PanelMode::SelectCrew) {
    host.BackFromCrewSelect();
    // Set before Close, since OnDisable reads it when the panel is hidden.
    _excludeBottomBarAnimOnDisable = true;
    return Close();
  }
  // The stored mode is cleared before Reopen runs, so one press uses it up. When Reopen returns
  // false, the press goes on to close the panel and drop the boat, trap and recipe.
  if (Reopen(std::exchange(onBackMode, PanelMode::None))) return;

  curBoatRef = nullptr;
  curTrapRef = nullptr;
  Close();
  curRecipeStacks.clear();
  gorbHouseShowInactive = true;
}

// Reopening a boat mode needs curBoatRef to be set, as it is dereferenced unchecked; a missing
// trap returns false instead.
bool GorbPanelHandler::Reopen(PanelMode mode) {
  switch (mode) {
    case PanelMode::SelectCrew: SetAsRaidSelectMode(curBoatRef->UniqueID); break;
    case PanelMode::FoodStorage: SetAsFoodStorage(false, false); break;
    case PanelMode::GorbStorage: SetAsGorbStorage(false); break;
    case PanelMode::MarketPromos: SetAsMarketPromos(); break;
    case PanelMode::MarketGorbSkins: SetAsMarketGorbSkins(); break;
    case PanelMode::MarketBoatSkins: SetAsMarketBoatSkins(); break;
    case PanelMode::EditBoat: SetAsEditBoatMode(curBoatRef->UniqueID); break;
    case PanelMode::EditGorbTab: SetAsEditGorbMode(); break;
    case PanelMode::ClaimTrappedGorb:
      if (!curTrapRef) return false;
      SetAsClaimTrappedGorb(curTrapRef);
      break;
    default: return false;
  }
  // An editor leads to the shop only from its list of things for sale.
  if (mode == PanelMode::EditBoat || mode == PanelMode::EditGorbTab) ShowEditor(true);
  return true;
}

void GorbPanelHandler::DetourToShop() {
  // Saved first, because BeginMode overwrites curMode when a new mode is entered.
  onBackMode = curMode;
  SetAsShopMode();
}

void GorbPanelHandler::SetPanelBehind(bool set) {
  BackPanelRenderer->sorting.order = set ? kBackdropOverOrder : kBackdropBehindOrder;
  // A drag on the popup must not turn the pages under it.
  host.Swipes().SetEnabled(!set);
}

// The panel goes behind at once, and comes back only when the returned function is called. That
// function holds `this`, so the panel must outlive it. The panel is restored before onAnswer runs,
// so an answer that opens a second popup can put it behind again without having that undone.
GorbPanelHandler::Answer GorbPanelHandler::BehindPopup(Answer onAnswer) {
  SetPanelBehind(true);
  return [this, onAnswer = std::move(onAnswer)](int answer) {
    SetPanelBehind(false);
    if (onAnswer) onAnswer(answer);
  };
}

// The action must not be empty, since calling an empty std::function throws; BehindPopup accepts
// an empty one.
GorbPanelHandler::Answer GorbPanelHandler::OnConfirm(std::function<void()> action) {
  return BehindPopup([action = std::move(action)](int answer) {
    if (answer == PopupResponse::Confirm) action();
  });
}

void GorbPanelHandler::ButtonClickSound(bool interactable) { sounds::ButtonClick(interactable).Play(); }

void GorbPanelHandler::PanelClickSound(bool interactable) { sounds::TabClick(interactable).Play(); }

}  // namespace brinewick
