#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace brinewick {

/// A cursor that goes round and round a list of items. Over an empty list it gives the default value.
template <class T>
class CircularArray {
 public:
  CircularArray() = default;
  explicit CircularArray(std::vector<T> data) : _data(std::move(data)) {}

  void SetData(std::vector<T> data) {
    _data = std::move(data);
    Reset();
  }

  void Reset() {
    _position = 0;
    _current = IsEmpty() ? T{} : _data.front();
  }

  T MoveToNext() {
    if (IsEmpty()) return T{};
    _position = (_position + 1) % _data.size();
    return _current = _data[_position];
  }

  /// The default value until the first move or reset.
  const T& Current() const { return _current; }
  int Size() const { return static_cast<int>(_data.size()); }
  bool IsEmpty() const { return _data.empty(); }

 private:
  std::vector<T> _data;
  std::size_t _position = 0;
  T _current{};
};

}  // namespace brinewick
