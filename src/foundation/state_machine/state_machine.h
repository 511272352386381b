#pragma once

#include "engine/event.h"

namespace brinewick {

template <class T>
class IState;

/// What a state may do with the machine that runs it.
template <class T>
class IStateMachineManipulator {
 public:
  virtual T& Context() const = 0;
  virtual void ChangeToState(const IState<T>& newState) = 0;
  virtual void RevertToPreviousState() = 0;

 protected:
  ~IStateMachineManipulator() = default;
};

/// One state of a machine over the context `T`. States keep their data in the context, and compare by identity.
template <class T>
class IState {
 public:
  using Machine = IStateMachineManipulator<T>;

  virtual void Enter(Machine&) const {}
  virtual void Execute(Machine&) const {}
  virtual void FixedExecute(Machine&) const {}
  virtual void LateExecute(Machine&) const {}
  virtual void Exit(Machine&) const {}

 protected:
  ~IState() = default;
};

/// Gives a state class its one instance: `class Waiting : public SingleState<Waiting, Context>`.
template <class Self, class T>
class SingleState : public IState<T> {
 public:
  static const Self& Instance() {
    static const Self instance{};
    return instance;
  }
};

/// What the owner of a machine may do with it.
template <class T>
class IStateMachineExecutor {
 public:
  /// Raised between the old state's `Exit` and the new state's `Enter`.
  Event<> StateChanged;

  virtual const IState<T>& CurrentState() const = 0;
  virtual void UpdateState() = 0;
  virtual void FixedUpdateState() = 0;
  virtual void LateUpdateState() = 0;
  virtual bool IsInState(const IState<T>& other) const = 0;
  virtual bool WasInState(const IState<T>& other) const = 0;
  virtual void Reset(bool shouldEnterInitialState) = 0;

 protected:
  ~IStateMachineExecutor() = default;
};

/// A finite state machine. The initial state is current from the start, but is only entered by `Reset(true)`.
template <class T>
class StateMachine final : public IStateMachineManipulator<T>, public IStateMachineExecutor<T> {
 public:
  StateMachine(T& context, const IState<T>& initialState)
      : _context(context), _initialState(initialState), _currentState(&initialState) {}

  T& Context() const override { return _context; }

  /// A change to the current state leaves it and enters it again.
  void ChangeToState(const IState<T>& newState) override {
    _previousState = _currentState;
    Leave(newState);
    AnnounceAndEnter(newState);
  }

  void RevertToPreviousState() override {
    if (_previousState) ChangeToState(*_previousState);
  }

  void Reset(bool shouldEnterInitialState) override {
    _previousState = nullptr;
    Leave(_initialState);
    if (shouldEnterInitialState) AnnounceAndEnter(_initialState);
  }

  const IState<T>& CurrentState() const override { return *_currentState; }
  void UpdateState() override { _currentState->Execute(*this); }
  void FixedUpdateState() override { _currentState->FixedExecute(*this); }
  void LateUpdateState() override { _currentState->LateExecute(*this); }
  bool IsInState(const IState<T>& other) const override { return _currentState == &other; }
  bool WasInState(const IState<T>& other) const override { return _previousState == &other; }

 private:
  void Leave(const IState<T>& next) {
    _currentState->Exit(*this);
    _currentState = &next;
  }

  void AnnounceAndEnter(const IState<T>& state) {
    this->StateChanged.Invoke();
    state.Enter(*this);
  }

  T& _context;
  const IState<T>& _initialState;
  const IState<T>* _currentState;
  const IState<T>* _previousState = nullptr;
};

}  // namespace brinewick
