/*
 * Follows one finger and drags a node sideways with it, either the viewpoint or the pages of the
 * item panel. A finger that goes down inside the swipe area claims the drag, and each update
 * places the node by the finger's distance from where it started. A drag that goes far enough
 * changes the page, if that need not wait for the release; letting go slides the node back to x =
 * 0. No drag begins while onTransition is set.
 */
#include "foundation/gestures/swipe_manager.h"

#include "core/balance.h"
#include "engine/render/camera.h"
#include "foundation/gestures/touch_input_utils.h"

namespace brinewick {

void SwipeManager::OnCreate() {
  _menuManager.swipeManager = this;
  Engine::Get().input.OnFingerDown.Add(*this, &SwipeManager::OnFingerDown);
  Engine::Get().input.OnFingerUp.Add(*this, &SwipeManager::OnFingerUp);
}

void SwipeManager::OnDestroy() { fingerIsActive = onTransition = isDragging = blockedTouches = false; }

void SwipeManager::OnGorbPanelShown(bool show) {
  _showingGorbPanel = show;
  if (!show) SetTransformToMove(Engine::Get().viewpoint.Get());
}

void SwipeManager::SetTransformToMove(Node* transform, Vec2 customColliderSize, Vec2 customColliderOffset) {
  // What the finger was holding must not be left off its place.
  if (fingerIsActive && transform != _transformToMove.Get()) LetGo();
  _transformToMove = transform;
  // A zero size means that none was given, and the area then covers all that the camera sees.
  _swipeArea = Rect::Around(customColliderOffset,
                            customColliderSize == Vec2{} ? IVillageCarousel::camWorldSize : customColliderSize);
}

void SwipeManager::OnFingerDown(const Touch& finger) {
  if (onTransition || blockedTouches || coveredByAd || fingerIsActive || !IsActiveAndEnabled()) return;
  if (!GetNode().ToWorld().Enclose(_swipeArea).Contains(finger.worldPosition)) return;
  _curFinger = finger.fingerId;
  fingerIsActive = true;
}

void SwipeManager::OnFingerUp(const Touch& finger) {
  if (fingerIsActive && finger.fingerId == _curFinger) LetGo();
}

void SwipeManager::LetGo() {
  fingerIsActive = false;
  if (onTransition) return;
  // With no node, or one already at 0, there is nothing to slide, so the transition ends at once.
  if (!_transformToMove || _transformToMove->Position().x == 0) return OnTransitionEnded();

  onTransition = true;
  // The callback holds this manager, so the tween must end with it as well as with the node.
  TweenMoveX(*_transformToMove, 0, GorbTools::SecsTotransitionCarousels * GorbTools::CarouselRadiusOffsetThreshold)
      .WithEase(Ease::InOutCubic)
      .OwnedBy(*this)
      .OnComplete([this] { OnTransitionEnded(); });
}

void SwipeManager::Update() {
  if (!fingerIsActive || onTransition || blockedTouches || !_transformToMove) return;
  const Touch* finger = TouchInputUtils::TryFindTouchForFingerId(_curFinger);
  // A finger that is no longer found counts as lifted, so the drag cannot get stuck.
  if (!finger) return LetGo();

  // Positive when the finger moves left. From 500 to 300 is 200 pixels; at 0.01 units per pixel
  // the offset is 2, which puts the pages at -2 or the viewpoint at 2, and asks for the next page.
  const float pixels = finger->startPosition.x - finger->position.x;
  const float offset = pixels * Engine::Get().GetScreen().UnitsPerPixel();
  // Pages follow the finger; the camera moves against it, so that the village follows.
  _transformToMove->SetX(_showingGorbPanel ? -offset : offset);
  if (!_showingGorbPanel) _menuManager.CheckTransCam();
  if (std::abs(offset) > dragThreshold) isDragging = true;
  if (!GorbTools::CarouselsShouldWaitForTouchUp) CheckStartTransition(offset);
}

void SwipeManager::CheckStartTransition(float offset) {
  // A village's view may reach past the frame at the sides, but the frame is the page that a finger measures.
  const float halfPage = _showingGorbPanel ? IPagedPanel::PanelHalfSizeX : Camera::FrameSize().x / 2;
  if (std::abs(offset) <= halfPage * GorbTools::CarouselRadiusOffsetThreshold) return;

  // Cleared before the page changes, so that a call to SetTransformToMove from there does not let
  // go and start the slide back.
  fingerIsActive = false;
  if (_showingGorbPanel) {
    _menuManager.PagedPanel().ChangeBottomPage(offset > 0);
  } else {
    _menuManager.CycleMainMenu(offset > 0, false);
  }
  onTransition = true;
}

}  // namespace brinewick
