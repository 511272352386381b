#pragma once

#include "engine/event.h"
#include "engine/scene/component.h"
#include "foundation/utils/listener_list.h"

namespace brinewick {

/// Hears a game event.
class IGameEventListener {
 public:
  virtual void OnEventRaised() = 0;

 protected:
  ~IGameEventListener() = default;
};

/// A signal without data, through which parts of a scene meet without knowing each other.
class IGameEvent {
 public:
  virtual void Raise() = 0;
  virtual void RegisterListener(IGameEventListener* listener) = 0;
  virtual void UnregisterListener(IGameEventListener* listener) = 0;

 protected:
  ~IGameEvent() = default;
};

/// Tells its listeners newest first. It must outlive them.
class GameEvent final : public IGameEvent {
 public:
  void Raise() override {
    _listeners.TellNewestFirst([](IGameEventListener& listener) { listener.OnEventRaised(); });
  }
  void RegisterListener(IGameEventListener* listener) override { _listeners.Add(listener); }
  void UnregisterListener(IGameEventListener* listener) override { _listeners.Remove(listener); }

 private:
  ListenerList<IGameEventListener> _listeners;
};

/// Raises its response whenever a game event is raised while it is enabled.
class GameEventListener final : public Component, public IGameEventListener {
 public:
  explicit GameEventListener(IGameEvent* gameEvent) : _gameEvent(gameEvent) {}

  Event<> response;

  void OnEventRaised() override { response.Invoke(); }

 private:
  void OnEnable() override {
    if (_gameEvent) _gameEvent->RegisterListener(this);
  }
  void OnDisable() override {
    if (_gameEvent) _gameEvent->UnregisterListener(this);
  }

  IGameEvent* const _gameEvent;
};

}  // namespace brinewick
