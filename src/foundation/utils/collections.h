/*
 * Picks one item from a list and returns it by value, testing for emptiness first because there is
 * then nothing to read.
 */
#pragma once

#include <iterator>

#include "engine/host.h"

namespace brinewick {

/// These give the default value for an empty list.
template <class List>
typename List::value_type FirstOrDefault(const List& list) {
  return list.empty() ? typename List::value_type{} : list.front();
}

template <class List>
typename List::value_type LastOrDefault(const List& list) {
  return list.empty() ? typename List::value_type{} : list.back();
}

// Needs a list that can be indexed, such as a vector.
template <class List>
typename List::value_type RandomItem(const List& list) {
  return list.empty() ? typename List::value_type{} : list[Host::Get().random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace brinewick
