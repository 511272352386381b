/*
 * Two observers of a shared int: one answers each assignment with a true or a false event, the
 * other writes it into a text. Registering delivers nothing by itself, so each can also act on the
 * value already held when it is enabled.
 */
#include "foundation/variables/variable_observers.h"

#include "engine/log.h"
#include "engine/text/text.h"

namespace brinewick {

void SharedIntVariableCompare::OnEnable() {
  if (_compareOnEnable) Compare();
  // Registering last keeps a handler that assigns the variable during the first comparison from
  // setting off a second one.
  VariableObserverComponent::OnEnable();
}

void SharedIntVariableCompare::Compare() {
  if (!_variable) return Log::Info("Observed int is null. Won't execute comparison.");
  const int a = _variable->Value();
  // Read afresh each time, but assigning a variable behind `_other` does not itself start a
  // comparison.
  const int b = _other.Value();
  bool holds = false;
  switch (_operation) {
    // Equal values fail both operators: 5 against 5 raises `OnComparisonFalse`.
    case EComparisonOperators::LessThan: holds = a < b; break;
    case EComparisonOperators::MoreThan: holds = b < a; break;
    // A value read from elsewhere may be none of them.
    default: return Log::Info("Unknown comparison operator: {}", static_cast<int>(_operation));
  }
  (holds ? OnComparisonTrue : OnComparisonFalse).Invoke();
}

UpdateTextOnSharedIntChange::UpdateTextOnSharedIntChange(ObservableSharedIntVariable* variable, Text* text,
                                                         IntFormatter formatter)
    : VariableObserverComponent(variable), _text(text), _formatter(std::move(formatter)) {}

void UpdateTextOnSharedIntChange::OnEnable() {
  VariableObserverComponent::OnEnable();
  if (_variable) OnValueChanged(_variable->Value());
}

void UpdateTextOnSharedIntChange::OnValueChanged(const int& newValue) {
  if (_text) _text->SetText(_formatter.Format(newValue));
}

}  // namespace brinewick
