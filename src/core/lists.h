#pragma once

#include <algorithm>
#include <vector>

#include "engine/host.h"

// The few list look-ups and random picks that the rules and the panels share.
namespace brinewick {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes one entry equal to `value`; false when there is none.
template <class T>
bool EraseFirst(std::vector<T>& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <class T>
T PickAny(const std::vector<T>& list) {
  return list.at(Host::Get().random.Range(0, static_cast<int>(list.size())));
}

/// Never picks the last entry, unless it is the only one.
template <class T>
T PickAnyButLast(const std::vector<T>& list) {
  return list.at(Host::Get().random.Range(0, static_cast<int>(list.size()) - 1));
}

}  // namespace brinewick
