#pragma once

#include <string>
#include <utility>

#include "foundation/utils/listener_list.h"

namespace brinewick {

/// Hears every assignment to a shared variable.
template <class T>
class ISharedVariableObserver {
 public:
  virtual void OnValueChanged(const T& newValue) = 0;

 protected:
  ~ISharedVariableObserver() = default;
};

/// A value that several components read and write. It must outlive its observers.
template <class T>
class ObservableSharedVariable {
 public:
  explicit ObservableSharedVariable(T value = {}) : _value(std::move(value)) {}
  ObservableSharedVariable(const ObservableSharedVariable&) = delete;
  ObservableSharedVariable& operator=(const ObservableSharedVariable&) = delete;

  const T& Value() const { return _value; }

  /// Tells the observers, newest first, even when the value is the one already held.
  void SetValue(T value) {
    _value = std::move(value);
    _listeners.TellNewestFirst([this](auto& listener) { listener.OnValueChanged(_value); });
  }

  void RegisterListener(ISharedVariableObserver<T>* listener) { _listeners.Add(listener); }
  void UnregisterListener(ISharedVariableObserver<T>* listener) { _listeners.Remove(listener); }

 private:
  T _value;
  ListenerList<ISharedVariableObserver<T>> _listeners;
};

/// A field that is either a value of its own or a window on a shared variable, read and written the same way.
template <class T>
class ValueReference {
 public:
  ValueReference() = default;
  ValueReference(T localValue) : _localValue(std::move(localValue)) {}
  ValueReference(ObservableSharedVariable<T>& variable) : _variable(&variable) {}

  const T& Value() const { return _variable ? _variable->Value() : _localValue; }

  void SetValue(T value) {
    if (_variable) {
      _variable->SetValue(std::move(value));
    } else {
      _localValue = std::move(value);
    }
  }

 private:
  T _localValue{};
  ObservableSharedVariable<T>* _variable = nullptr;
};

using ObservableSharedIntVariable = ObservableSharedVariable<int>;
using ObservableSharedFloatVariable = ObservableSharedVariable<float>;
using ObservableSharedStringVariable = ObservableSharedVariable<std::string>;

using IntValueReference = ValueReference<int>;
using FloatValueReference = ValueReference<float>;
using StringValueReference = ValueReference<std::string>;

}  // namespace brinewick
