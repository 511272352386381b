#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace brinewick {

/// Calls the components that have been created, in that order, and destroys nodes at the one safe point of a frame.
class Lifecycle {
 public:
  void Created(Component& component) { _created.emplace_back(component); }
  /// A component that has not started starts at the next step, unless it is put to sleep before.
  void Woken(Component& component);
  void Doom(Node& node) { _doomed.emplace_back(node); }

  void StartNewComponents();
  void FixedUpdate() { Step(&Component::_hasFixedUpdate, &Component::FixedUpdate); }
  void Update() { Step(&Component::_hasUpdate, &Component::Update); }
  void LateUpdate() { Step(&Component::_hasLateUpdate, &Component::LateUpdate); }
  void Pause(bool paused);
  void Quit();
  void DestroyDoomed();

 private:
  void Step(bool Component::*hasStep, void (Component::*step)());
  template <typename Call>
  static void ForEach(const std::vector<Handle<Component>>& components, Call call);

  std::vector<Handle<Component>> _created;
  /// Those woken and not yet started: only these are looked at before a step.
  std::vector<Handle<Component>> _toStart;
  /// Those that have started and may have a step to take.
  std::vector<Handle<Component>> _stepping;
  std::vector<Handle<Node>> _doomed;
};

}  // namespace brinewick
