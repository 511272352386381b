#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/input/box_collider.h"
#include "engine/input/hit_areas.h"
#include "engine/input/touch.h"
#include "engine/scene/draw_order.h"

namespace brinewick {

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Turns what the window reports into the frame's touches, and hands presses to the topmost collider.
class Input {
 public:
  // From the window or a test. Fingers are queued, and heard at the start of the next frame. Only a finger that comes
  // down alone plays: a second one ends the first one's touch unfinished, so that a pinch or a resting palm neither
  // swipes nor taps, and neither plays again until it lifts.
  void FingerDown(int fingerId, Vec2 point) { _queue.push_back({fingerId, TouchPhase::Began, point}); }
  void FingerMove(int fingerId, Vec2 point) { _queue.push_back({fingerId, TouchPhase::Moved, point}); }
  void FingerUp(int fingerId, Vec2 point) { _queue.push_back({fingerId, TouchPhase::Ended, point}); }
  /// Lets go of every finger without completing its press.
  void CancelFingers();

  /// A touch is here for one frame as `Began` and for one as `Ended`, however short it was.
  std::span<const Touch> Touches() const { return _touches; }
  const Touch* FindTouch(int fingerId) const;
  /// Whether the finger came down on a collider.
  bool IsPointerOverUi(int fingerId) const;
  /// The collider that a press at that point of the world would reach, or none.
  BoxCollider* ColliderAt(Vec2 worldPoint);
  /// Where in the world a press reaches the collider: a control's drawn area, grown as `HitAreas` says.
  Rect HitAreaOf(const BoxCollider& collider);

  /// Raised after the collider's handler has heard the same.
  Event<const Touch&> OnFingerDown;
  Event<const Touch&> OnFingerUp;
  /// Raised by the window for the text field that is being edited.
  Event<std::string_view> OnTextTyped;
  Event<Key> OnKeyPressed;

 private:
  friend class Engine;

  struct Report {
    int fingerId;
    TouchPhase phase;
    Vec2 point;
  };
  struct Press {
    Handle<BoxCollider> collider;
    Handle<Component> handler;
    bool hasLeft = false;
  };

  void Process();
  /// The colliders that take presses, from back to front, into `_colliders` and `_targets`.
  void CollectTargets();
  bool IsIdle(int fingerId) const;
  void AgeTouches();
  bool TryApply(Report report);
  void Begin(const Report& report);
  void Continue(std::size_t index, const Report& report);
  static void Tell(const Press& press, void (PointerHandler::*callback)(const Touch&), const Touch& touch);

  std::vector<Report> _queue;
  std::vector<Touch> _touches;
  /// One for each touch.
  std::vector<Press> _presses;
  /// Fingers that are down but do not play, until they lift.
  std::vector<int> _idleFingers;
  DrawOrder _order;
  std::vector<BoxCollider*> _colliders;
  std::vector<HitTarget> _targets;
};

}  // namespace brinewick
