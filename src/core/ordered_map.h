#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brinewick {

/// A small table that keeps its entries in the order they were added, which is the order the player sees.
/// Adding or removing an entry invalidates references to the others, as in a vector.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  /// The value under `key`, or null.
  const Value* Find(const Key& key) const {
    for (const value_type& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  /// A copy of the value under `key`, or an empty one: a null pointer in the tables of owned items.
  Value Get(const Key& key) const {
    const Value* value = Find(key);
    return value ? *value : Value();
  }

  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The table has no such key.");
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value()).second;
  }

  // The key is taken by value, since it may live in the entry that goes.
  bool erase(Key key) {
    return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  int Count() const { return static_cast<int>(_entries.size()); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<value_type> _entries;
};

}  // namespace brinewick
