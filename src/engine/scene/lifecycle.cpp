/*
 * Keeps lists of handles to components and nodes, and runs their callbacks from them. Woken
 * components wait in _toStart, move to _stepping when they start, and leave it once none of the
 * three steps is overridden. Destroyed targets read as null, so they are skipped and later erased.
 */
#include "engine/scene/lifecycle.h"

#include "engine/log.h"

namespace brinewick {

/// By index, because a call may create components.
template <typename Call>
void Lifecycle::ForEach(const std::vector<Handle<Component>>& components, Call call) {
  // The size is read anew each turn, so components that are added during the calls get their turn
  // in the same pass.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (Component* component = components[i].Get()) Guarded([&] { call(*component); });
  }
}

void Lifecycle::Woken(Component& component) {
  if (!component._started) _toStart.emplace_back(component);
}

void Lifecycle::StartNewComponents() {
  if (_toStart.empty()) return;
  ForEach(_toStart, [this](Component& component) {
    // A component woken twice before its start is listed twice, and the second entry ends here.
    if (!component._awake || component._started) return;
    component._started = true;
    _stepping.emplace_back(component);
    component.Start();
  });
  // One put to sleep before it started is woken, and listed, again.
  std::erase_if(_toStart,
                [](const auto& component) { return !component || component->_started || !component->_awake; });
}

void Lifecycle::Step(bool Component::*hasStep, void (Component::*step)()) {
  StartNewComponents();
  ForEach(_stepping, [=](Component& component) {
    if (component._awake && component.*hasStep) (component.*step)();
  });
  std::erase_if(_stepping, [](const auto& component) {
    return !component || !(component->_hasFixedUpdate || component->_hasUpdate || component->_hasLateUpdate);
  });
}

void Lifecycle::Pause(bool paused) {
  ForEach(_created, [paused](Component& component) {
    if (component.GetNode().IsActiveInHierarchy()) component.OnApplicationPause(paused);
  });
}

void Lifecycle::Quit() {
  ForEach(_created, [](Component& component) {
    if (component.GetNode().IsActiveInHierarchy()) component.OnApplicationQuit();
  });
}

void Lifecycle::DestroyDoomed() {
  if (_doomed.empty()) return;
  // OnDestroy may doom further nodes, which are appended and handled in this same loop.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    Node* const node = _doomed[i].Get();
    if (!node) continue;
    for (Component* component : node->GetAllInChildren<Component>()) {
      if (std::exchange(component->_created, false)) Guarded([component] { component->OnDestroy(); });
    }
    // The returned owner is dropped here, which frees the node and all below it, after every
    // OnDestroy in that subtree.
    node->Detach();
  }
  _doomed.clear();
  std::erase_if(_created, [](const auto& component) { return !component; });
}

}  // namespace brinewick
