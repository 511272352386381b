/*
 * Slides between the village's views, which form a ring. Two projectors each film one view onto a
 * quad: the main quad shows the current view at the origin, the other shows a neighbour just off
 * screen, and the main camera moves across. When it arrives, `SettleOn` makes the neighbour
 * current and puts the camera back. An automatic cycle repeats such steps until it reaches its
 * target.
 */
#include "core/gorb_tools.h"
#include "foundation/gestures/swipe_manager.h"
#include "village/menu_manager.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {
namespace {

constexpr int kRenderTexHeight = 1280;
constexpr float kAutoCycleDelay = 0.5f;

int RingIndex(VillageMode mode, int steps) {
  // Adding the count keeps the remainder from going negative: one step back from 0 gives the last
  // index. It holds for steps back of up to one full round.
  return (static_cast<int>(mode) + steps + MenuManager::kViewCount) % MenuManager::kViewCount;
}

void Aim(const ViewProjector& projector, const VillageView& view) {
  projector.camera->GetNode().SetWorldPosition(view.group->WorldPosition());
  // One order beneath the view's front group, so the front is drawn over the filmed picture.
  projector.quad->sorting.order = view.front->GetSortingGroup()->sorting.order - 1;
}

}  // namespace

RenderTextureFormat MenuManager::GetSupportedRenderTextureFormat() {
  using enum RenderTextureFormat;
  // The order is the preference, and the first supported format wins; the fallback after the loop
  // isn't tested.
  for (const RenderTextureFormat format : {RGB565, ARGBHalf, ARGB4444}) {
    if (SupportsRenderTextureFormat(format)) return format;
  }
  return ARGB32;
}

bool MenuManager::SetRenderTexFormat(RenderTextureFormat format) {
  if (!SupportsRenderTextureFormat(format)) return false;
  _renderTexFormat = format;
  FitCarouselToScreen();
  return true;
}

// A screen of 16 to 9 gets a texture 2276 pixels wide. Needs calling again when the screen or the
// format changes, as sizes and positions both derive from them.
void MenuManager::FitCarouselToScreen() {
  // 1280 pixels high whatever the screen, and as wide as the screen's shape makes that.
  const int width = GorbTools::RoundToInt(camWorldSize.x / camWorldSize.y * kRenderTexHeight);
  for (const ViewProjector& projector : {mainProjector, transProjector}) {
    projector.quad->texture = std::make_shared<RenderTexture>(width, kRenderTexHeight, _renderTexFormat);
    projector.camera->targetTexture = projector.quad->texture;
    projector.camera->height = camWorldSize.y;
    projector.quad->GetNode().SetScale({camWorldSize.x, camWorldSize.y, 1});
  }
  ZoneDivider->size.y = camWorldSize.y;
  Aim(mainProjector, View(CurVillageMode()));
  View(CurVillageMode()).front->SetWorldPosition({});
  SetTransCam(_toPosX >= 0);
}

void MenuManager::SetTransCam(bool next) {
  _toMode = GorbTools::IndexToVillageMode(RingIndex(CurVillageMode(), next ? 1 : -1));
  const VillageView& to = View(_toMode);
  // Only the two views that are being filmed stay active.
  for (const VillageView& view : menuGroups) view.group->SetActive(&view == &to || &view == &View(CurVillageMode()));

  // With a screen 20 wide and a divider of 1, the neighbour stands at 21 and the divider at 10.5,
  // filling the gap from 10 to 11 exactly.
  _toPosX = (next ? 1.0f : -1.0f) * (camWorldSize.x + ZoneDivider->size.x);
  Aim(transProjector, to);
  transProjector.quad->GetNode().SetX(_toPosX);
  to.front->SetWorldPosition({_toPosX, 0});
  ZoneDivider->GetNode().SetX(_toPosX / 2);
}

void MenuManager::CheckTransCam() {
  const float x = mainCamera->Position().x;
  // Opposite signs mean that the camera has been moved towards the side where no neighbour stands,
  // so it is swapped over. At exactly 0 nothing changes.
  if (!_movingMenu && x * _toPosX < 0) SetTransCam(x > 0);
}

bool MenuManager::IsSliding() const { return _movingMenu || SwipeManager::isDragging; }

void MenuManager::CycleMainMenu(bool next, bool bypassAutoCycle) {
  // A slide can't be interrupted by another, and during an automatic cycle only its own steps get
  // through.
  if (_movingMenu || (isAutoCycling && !bypassAutoCycle)) return;
  _movingMenu = true;
  // However the change began, no finger may take hold of the camera while it slides.
  SwipeManager::onTransition = true;
  // The neighbour is set up again only if it waits on the wrong side.
  if (next != (_toPosX > 0)) SetTransCam(next);
  _cycleMenuTweenId = TweenMoveX(*mainCamera, _toPosX, GorbTools::SecsTotransitionCarousels)
                          .WithEase(Ease::OutCubic)
                          .WithDelay(isAutoCycling ? kAutoCycleDelay : 0)
                          .OnStart([this] { OnVillageModeChanging.Invoke(CurVillageMode(), _toMode); })
                          .OnComplete([this] { OnCycleCompleted(); })
                          .Id();
}

void MenuManager::OnCycleCompleted() {
  SettleOn(_toMode);
  // Unless the target is reached, the check has already begun the next slide, so the tutorial
  // waits for the last one.
  if (isAutoCycling && !CheckReachedAutoCycle()) return;
  isAutoCycling = false;
  CheckTutorialStep();
}

// The main quad takes over the view, and the camera jumps back to it, so nothing is seen to change.
void MenuManager::SettleOn(VillageMode mode) {
  Aim(mainProjector, View(mode));
  View(mode).front->SetWorldPosition({});
  mainCamera->SetX(0);
  // Has to come before the dots and `SetTransCam`, which both work from the current mode.
  SetCurVillageMode(mode);
  UpdateVillageCarouselDots();
  _movingMenu = false;
  SetTransCam(true);
  if (swipeManager) swipeManager->OnTransitionEnded();
}

void MenuManager::AutoCycleMenu(VillageMode toMode) {
  if (isAutoCycling) return;
  _autoCycleTarget = toMode;
  isAutoCycling = true;
  // A change that is under way looks for the target when it ends.
  if (!_movingMenu && CheckReachedAutoCycle()) isAutoCycling = false;
}

bool MenuManager::CheckReachedAutoCycle() {
  if (CurVillageMode() == _autoCycleTarget) return true;
  // Steps always go forward, so a target just behind is reached by going round the ring. The
  // bypass is needed because the cycle's own flag would block the step.
  CycleMainMenu(true, true);
  return false;
}

void MenuManager::SetMenuModeImmediate(VillageMode mode) {
  // Otherwise the abandoned slide would go on moving the camera and settle on its own view at the
  // end.
  CancelTween(_cycleMenuTweenId);
  isAutoCycling = false;
  SettleOn(mode);
}

// The row mirrors the ring, with the docks in the middle.
void MenuManager::ConstructVillageCarouselDots() { villageMenuBarHandler->ShowDots(kViewCount, kViewCount / 2); }

void MenuManager::UpdateVillageCarouselDots() {
  // Shifted by half the ring so that mode 0 falls on the middle dot: with five views, mode 0 gives
  // 2 and mode 3 wraps to 0.
  villageMenuBarHandler->ShowDots(kViewCount, RingIndex(CurVillageMode(), kViewCount / 2));
}

}  // namespace brinewick
