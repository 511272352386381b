#pragma once

#include "engine/scene/node.h"
#include "foundation/bridges/village_carousel.h"

namespace brinewick {

struct Touch;

/// Lets a finger drag the village, or the item panel's pages, sideways. A long drag turns the page at once, and a
/// short one springs back. Give it a node of its own that moves with the main camera.
class SwipeManager final : public Component {
 public:
  /// In world units: a finger that has moved further is dragging, not tapping.
  static constexpr float dragThreshold = 0.65F;

  // All four are cleared when the manager's scene ends.
  static inline bool fingerIsActive = false;
  /// A page is turning or springing back.
  static inline bool onTransition = false;
  static inline bool isDragging = false;
  /// Set by whatever covers the village.
  static inline bool blockedTouches = false;

  /// Kept apart from `blockedTouches`, which the screens under an ad go on writing.
  static inline bool coveredByAd = false;

  explicit SwipeManager(IVillageCarousel& menuManager) : _menuManager(menuManager) {}

  void OnGorbPanelShown(bool show);
  void OnMapDisabled() { OnGorbPanelShown(false); }
  /// Accepts swipes again after a page has turned.
  void OnTransitionEnded() { onTransition = isDragging = false; }
  /// What drags move, if anything, and the area where they may begin; a zero size is the whole view.
  void SetTransformToMove(Node* transform, Vec2 customColliderSize = {}, Vec2 customColliderOffset = {});

 private:
  void OnCreate() override;
  void Start() override { OnGorbPanelShown(false); }
  void Update() override;
  void OnDestroy() override;

  void OnFingerDown(const Touch& finger);
  void OnFingerUp(const Touch& finger);
  void LetGo();
  /// `offset` is in world units, and positive when the finger has moved left.
  void CheckStartTransition(float offset);

  IVillageCarousel& _menuManager;
  Rect _swipeArea;
  Handle<Node> _transformToMove;
  int _curFinger = 0;
  bool _showingGorbPanel = false;
};

}  // namespace brinewick
