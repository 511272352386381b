#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/scene/component.h"
#include "foundation/utils/listener_list.h"

namespace brinewick {

class Node;
class RuntimeSet;

/// Hears every join and leave of a runtime set, once it has happened.
class IRuntimeSetListener {
 public:
  virtual void OnItemAdded(RuntimeSet& source, Node& addedItem) = 0;
  virtual void OnItemRemoved(RuntimeSet& source, Node& removedItem) = 0;

 protected:
  ~IRuntimeSetListener() = default;
};

/// The nodes that belong to a group just now, such as the open menus. It must outlive its members and listeners.
class RuntimeSet {
 public:
  /// In the order they joined.
  const std::vector<Node*>& Items() const { return _items; }
  bool IsEmpty() const { return _items.empty(); }

  void Add(Node* item);
  void Remove(Node* item);

  void RegisterListener(IRuntimeSetListener* listener) { _listeners.Add(listener); }
  void UnregisterListener(IRuntimeSetListener* listener) { _listeners.Remove(listener); }

 private:
  std::vector<Node*> _items;
  ListenerList<IRuntimeSetListener> _listeners;
};

/// Keeps its node in a set while it is enabled.
class InRuntimeSetWhileEnabled final : public Component {
 public:
  explicit InRuntimeSetWhileEnabled(RuntimeSet* set) : _set(set) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  RuntimeSet* const _set;
};

/// A component that looks at a set, if it has one, when it is enabled and at every join and leave until it is disabled.
class RuntimeSetWatcher : public Component, public IRuntimeSetListener {
 public:
  void OnItemAdded(RuntimeSet& source, Node&) final { LookAt(source); }
  void OnItemRemoved(RuntimeSet& source, Node&) final { LookAt(source); }

 protected:
  explicit RuntimeSetWatcher(RuntimeSet* set) : _set(set) {}

  void OnEnable() override;
  void OnDisable() override;
  virtual void LookAt(const RuntimeSet& set) = 0;

 private:
  RuntimeSet* const _set;
};

/// Tells when a set has become empty and when it no longer is. Each enabling reports how it stands.
class RuntimeSetObserver final : public RuntimeSetWatcher {
 public:
  explicit RuntimeSetObserver(RuntimeSet* set) : RuntimeSetWatcher(set) {}

  Event<> OnNotEmptyAnymore;
  Event<> OnEmpty;

 private:
  void OnEnable() override;
  void LookAt(const RuntimeSet& set) override;

  bool _setIsEmpty = true;
};

}  // namespace brinewick
