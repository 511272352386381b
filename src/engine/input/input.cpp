/*
 * Plays queued finger reports into touches, frame by frame, and sends each press to the handler of
 * the collider it began on. Process first ages the last frame's touches, then applies reports from
 * the front of the queue until one has to wait; that one and all behind it stay for the next
 * frame. `_touches` and `_presses` run in parallel, so they must grow and shrink together. The
 * collider lists are gathered anew for each lookup.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace brinewick {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool HearsPresses(const Node& node) {
  // The handler is cast across to its component side; a node without a handler gives null, and so
  // false.
  const auto* handler = dynamic_cast<const Component*>(node.Get<PointerHandler>());
  return handler && handler->IsActiveAndEnabled();
}

}  // namespace

void Input::CancelFingers() {
  _queue.clear();
  _idleFingers.clear();
  // A touch that is already over gets a cancel too, but has been aged away by the time that is
  // applied, so it is dropped.
  for (const Touch& touch : _touches) _queue.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
}

const Touch* Input::FindTouch(int fingerId) const {
  const auto touch =
      std::find_if(_touches.begin(), _touches.end(), [=](const Touch& t) { return t.fingerId == fingerId; });
  return touch == _touches.end() ? nullptr : &*touch;
}

bool Input::IsPointerOverUi(int fingerId) const {
  const Touch* touch = FindTouch(fingerId);
  return touch && _presses[touch - _touches.data()].collider;
}

void Input::CollectTargets() {
  _colliders.clear();
  _targets.clear();
  for (const DrawOrder::Item& item : _order.Colliders(Engine::Get().Root())) {
    BoxCollider* collider = item.node->GetCollider();
    if (!collider->takesPresses) continue;
    _colliders.push_back(collider);
    _targets.push_back({collider->WorldBounds(), HearsPresses(*item.node)});
  }
}

BoxCollider* Input::ColliderAt(Vec2 worldPoint) {
  CollectTargets();
  // Starts one past the end and walks from front to back, which leaves -1 when no collider holds
  // the point.
  auto hit = static_cast<std::ptrdiff_t>(_colliders.size());
  while (--hit >= 0 && !_colliders[static_cast<std::size_t>(hit)]->Contains(worldPoint)) {
  }
  hit = HitAreas(_targets).Reach(worldPoint, hit);
  return hit < 0 ? nullptr : _colliders[static_cast<std::size_t>(hit)];
}

Rect Input::HitAreaOf(const BoxCollider& collider) {
  CollectTargets();
  const auto found = std::find(_colliders.begin(), _colliders.end(), &collider);
  if (found == _colliders.end()) return collider.WorldBounds();
  return HitAreas(_targets).Of(static_cast<std::size_t>(found - _colliders.begin()));
}

bool Input::IsIdle(int fingerId) const {
  return std::find(_idleFingers.begin(), _idleFingers.end(), fingerId) != _idleFingers.end();
}

void Input::Process() {
  // Ageing comes first: TryApply holds back reports for a touch that has just begun or is over.
  AgeTouches();
  while (!_queue.empty() && TryApply(_queue.front())) _queue.erase(_queue.begin());
}

void Input::AgeTouches() {
  // Backwards, so that erasing does not shift the touches still to be visited.
  for (std::size_t i = _touches.size(); i-- > 0;) {
    if (IsOver(_touches[i].phase)) {
      _touches.erase(_touches.begin() + static_cast<long>(i));
      _presses.erase(_presses.begin() + static_cast<long>(i));
    } else {
      _touches[i].phase = TouchPhase::Stationary;
    }
  }
}

/// False when the report has to wait for the next frame, so that the game sees each touch begin and end.
bool Input::TryApply(Report report) {
  // A touch that a second finger ended hears its own end; the finger's later reports are dropped.
  if (report.phase != TouchPhase::Canceled && IsIdle(report.fingerId)) {
    if (IsOver(report.phase)) std::erase(_idleFingers, report.fingerId);
    return true;
  }
  const Touch* touch = FindTouch(report.fingerId);
  if (!touch) {
    if (report.phase != TouchPhase::Began) return true;
    const bool playing = std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) { return !IsOver(t.phase); });
    if (!playing && _idleFingers.empty()) {
      Begin(report);
      return true;
    }
    _idleFingers.push_back(report.fingerId);
    for (const Touch& other : _touches) {
      if (IsOver(other.phase)) continue;
      _idleFingers.push_back(other.fingerId);
      // Goes right behind the report being applied, which Process has yet to erase from the front,
      // so the cancel is heard before anything else that waits.
      _queue.insert(_queue.begin() + 1, {other.fingerId, TouchPhase::Canceled, other.position});
    }
    return true;
  }
  // A down and an up queued together thus take two frames: Began in the first, Ended in the next,
  // once ageing has made the touch Stationary.
  if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
  // What follows a finger from frame to frame must see where it got to before it lifts.
  if (touch->phase == TouchPhase::Moved && IsOver(report.phase)) return false;
  if (report.phase != TouchPhase::Began) Continue(touch - _touches.data(), report);
  return true;
}

void Input::Begin(const Report& report) {
  const Touch touch{report.fingerId, TouchPhase::Began, report.point, report.point,
                    Engine::Get().ScreenToWorld(report.point)};
  Press press{ColliderAt(touch.worldPosition)};
  if (press.collider) press.handler = dynamic_cast<Component*>(press.collider->GetNode().Get<PointerHandler>());
  // Both are stored before any callback runs, so a handler can already find the touch.
  _touches.push_back(touch);
  _presses.push_back(press);
  Tell(press, &PointerHandler::OnPointerDown, touch);
  Guarded([&] { OnFingerDown.Invoke(touch); });
}

void Input::Continue(std::size_t index, const Report& report) {
  Touch& touch = _touches[index];
  Press& press = _presses[index];
  touch.phase = report.phase;
  touch.position = report.point;
  touch.worldPosition = Engine::Get().ScreenToWorld(report.point);
  // Heard once a press, even if the finger comes back. A cancel counts as leaving even over the
  // collider, so the handler hears the exit before the up that follows.
  if (press.handler && !press.hasLeft &&
      (report.phase == TouchPhase::Canceled || ColliderAt(touch.worldPosition) != press.collider.Get())) {
    press.hasLeft = true;
    Tell(press, &PointerHandler::OnPointerExit, touch);
  }
  Tell(press, IsOver(report.phase) ? &PointerHandler::OnPointerUp : &PointerHandler::OnDrag, touch);
  if (IsOver(report.phase)) Guarded([&] { OnFingerUp.Invoke(touch); });
}

void Input::Tell(const Press& press, void (PointerHandler::*callback)(const Touch&), const Touch& touch) {
  // Checked at every call, since the handler may be switched off in the middle of a press.
  if (!press.handler || !press.handler->IsActiveAndEnabled()) return;
  Guarded([&] { (dynamic_cast<PointerHandler&>(*press.handler).*callback)(touch); });
}

}  // namespace brinewick
