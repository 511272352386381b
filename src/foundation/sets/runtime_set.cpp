/*
 * Keeps a group of nodes and tells listeners of each actual change. Watchers build on this by
 * reducing joins and leaves to one look at the set.
 */
#include "foundation/sets/runtime_set.h"

#include <utility>

#include "engine/scene/node.h"

namespace brinewick {

void RuntimeSet::Add(Node* item) {
  if (!item || std::find(_items.begin(), _items.end(), item) != _items.end()) return;
  _items.push_back(item);
  _listeners.TellNewestFirst([&](IRuntimeSetListener& listener) { listener.OnItemAdded(*this, *item); });
}

void RuntimeSet::Remove(Node* item) {
  if (std::erase(_items, item) == 0) return;
  _listeners.TellNewestFirst([&](IRuntimeSetListener& listener) { listener.OnItemRemoved(*this, *item); });
}

void InRuntimeSetWhileEnabled::OnEnable() {
  if (_set) _set->Add(&GetNode());
}

void InRuntimeSetWhileEnabled::OnDisable() {
  if (_set) _set->Remove(&GetNode());
}

void RuntimeSetWatcher::OnEnable() {
  if (!_set) return;
  _set->RegisterListener(this);
  // Covers the nodes that joined before this watcher registered.
  LookAt(*_set);
}

void RuntimeSetWatcher::OnDisable() {
  if (_set) _set->UnregisterListener(this);
}

void RuntimeSetObserver::OnEnable() {
  // Assuming empty makes a set that already has items raise `OnNotEmptyAnymore` on each enabling.
  _setIsEmpty = true;
  RuntimeSetWatcher::OnEnable();
}

void RuntimeSetObserver::LookAt(const RuntimeSet& set) {
  // For sizes 0, 1, 2, 0 the events are `OnEmpty`, `OnNotEmptyAnymore`, none, `OnEmpty`.
  const bool wasEmpty = std::exchange(_setIsEmpty, set.IsEmpty());
  if (_setIsEmpty) {
    OnEmpty.Invoke();
  } else if (wasEmpty) {
    OnNotEmptyAnymore.Invoke();
  }
}

}  // namespace brinewick
