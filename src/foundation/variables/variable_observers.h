#pragma once

#include "engine/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/utils/variable_formatter.h"
#include "foundation/variables/shared_variable.h"

namespace brinewick {

class Text;

/// A component that observes a shared variable, if it has one, for as long as it is enabled.
template <class T>
class VariableObserverComponent : public Component, public ISharedVariableObserver<T> {
 protected:
  explicit VariableObserverComponent(ObservableSharedVariable<T>* variable) : _variable(variable) {}

  void OnEnable() override {
    if (_variable) _variable->RegisterListener(this);
  }
  void OnDisable() override {
    if (_variable) _variable->UnregisterListener(this);
  }

  ObservableSharedVariable<T>* const _variable;
};

/// Relays each new value of a shared variable to an event.
template <class T>
class SharedVariableObserver final : public VariableObserverComponent<T> {
 public:
  explicit SharedVariableObserver(ObservableSharedVariable<T>* variable) : VariableObserverComponent<T>(variable) {}

  Event<T> response;

  void OnValueChanged(const T& newValue) override { response.Invoke(newValue); }
};

using SharedIntVariableObserver = SharedVariableObserver<int>;
using SharedFloatVariableObserver = SharedVariableObserver<float>;
using SharedStringVariableObserver = SharedVariableObserver<std::string>;

/// Compares a shared int with another value whenever it is assigned.
class SharedIntVariableCompare final : public VariableObserverComponent<int> {
 public:
  enum class EComparisonOperators { LessThan, MoreThan };

  SharedIntVariableCompare(ObservableSharedIntVariable* variable, EComparisonOperators operation,
                           IntValueReference other, bool compareOnEnable = true)
      : VariableObserverComponent(variable), _operation(operation), _other(other), _compareOnEnable(compareOnEnable) {}

  Event<> OnComparisonTrue;
  Event<> OnComparisonFalse;

  void Compare();
  void OnValueChanged(const int&) override { Compare(); }

 private:
  void OnEnable() override;

  EComparisonOperators _operation;
  IntValueReference _other;
  bool _compareOnEnable;
};

/// Shows a shared int as text.
class UpdateTextOnSharedIntChange final : public VariableObserverComponent<int> {
 public:
  UpdateTextOnSharedIntChange(ObservableSharedIntVariable* variable, Text* text, IntFormatter formatter = {});

  void OnValueChanged(const int& newValue) override;

 private:
  void OnEnable() override;

  Handle<Text> _text;
  IntFormatter _formatter;
};

/// Texts of the interface and texts placed in the scene are one kind.
using UpdateNonUITextOnSharedIntChange = UpdateTextOnSharedIntChange;

}  // namespace brinewick
