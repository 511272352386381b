#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace brinewick {

class Node;

/// A piece of behaviour or looks on a node. Made by `Node::Add`; it has no node yet inside its constructor.
class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component() = default;

  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _awake; }

  /// Runs the routine up to its first wait. It stops when the node is deactivated, and is refused while it is inactive.
  TaskId StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Calls count game time and go on while the node is inactive.
  TaskId CallAfter(float delay, std::function<void()> call);
  TaskId CallRepeating(float firstDelay, float interval, std::function<void()> call);
  void CancelCalls();
  /// Stops a routine or a call, if it still runs.
  static void StopTask(TaskId id);

 protected:
  /// For `CopyTo`: the copy is on no node and has not been created.
  Component(const Component& other) : Tracked(other), _enabled(other._enabled) {}

  /// Once, when the node first becomes active. Every component activated together is created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// What `Node::Clone` takes along overrides this with `node.Add<Self>(*this)`.
  virtual void CopyTo(Node& /*node*/) const {}

 private:
  friend class Node;
  friend class Lifecycle;

  // A component that does not override a step is not asked again.
  virtual void FixedUpdate() { _hasFixedUpdate = false; }
  virtual void Update() { _hasUpdate = false; }
  virtual void LateUpdate() { _hasLateUpdate = false; }

  void CreateIfDue();
  void EnableOrDisableIfDue();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _awake = false;
  bool _started = false;
  bool _hasFixedUpdate = true;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
};

}  // namespace brinewick
