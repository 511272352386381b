/*
 * Brings a component's callbacks in line with the state of its node, and hands its routines and
 * timed calls to the scheduler with the component as their owner. CreateIfDue has to come before
 * EnableOrDisableIfDue, which counts a component that is not yet created as asleep. Either does
 * nothing when nothing has changed.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace brinewick {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  EnableOrDisableIfDue();
}

void Component::CreateIfDue() {
  if (_created || !_node->IsActiveInHierarchy()) return;
  // Set before OnCreate, so that a refresh from within it cannot create the component twice.
  _created = true;
  Engine::Get().lifecycle.Created(*this);
  Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
  const bool awake = _created && _enabled && _node->IsActiveInHierarchy();
  if (awake == _awake) return;
  // Stored before the callback, which may switch the component itself and so come back here.
  _awake = awake;
  if (awake) Engine::Get().lifecycle.Woken(*this);
  Guarded([&] { awake ? OnEnable() : OnDisable(); });
}

TaskId Component::StartRoutine(Routine routine) {
  if (_node->IsActiveInHierarchy()) return Engine::Get().scheduler.Start(*this, std::move(routine));
  Log::Warning("A routine cannot start while {} is inactive.", _node->Path());
  return TaskId::None;
}

void Component::StopAllRoutines() { Engine::Get().scheduler.StopAll(*this, Scheduler::Kind::Routine); }

TaskId Component::CallAfter(float delay, std::function<void()> call) {
  return CallRepeating(delay, 0, std::move(call));
}

TaskId Component::CallRepeating(float firstDelay, float interval, std::function<void()> call) {
  return Engine::Get().scheduler.Call(*this, firstDelay, interval, std::move(call));
}

void Component::CancelCalls() { Engine::Get().scheduler.StopAll(*this, Scheduler::Kind::Call); }

void Component::StopTask(TaskId id) { Engine::Get().scheduler.Stop(id); }

}  // namespace brinewick
