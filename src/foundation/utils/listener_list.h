#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace brinewick {

/// Listeners in the order they joined, each at most once. A listener may add or remove any listener while it is told:
/// one that has left hears no more, and one that has just joined first hears the next announcement.
template <class Listener>
class ListenerList {
 public:
  void Add(Listener* listener) {
    if (listener && !Contains(listener)) _listeners.push_back(listener);
  }

  void Remove(const Listener* listener) {
    for (Listener*& entry : _listeners) {
      if (entry == listener) entry = nullptr;
    }
    CloseGaps();
  }

  void Clear() {
    std::fill(_listeners.begin(), _listeners.end(), nullptr);
    CloseGaps();
  }

  bool Contains(const Listener* listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
  }

  /// Asks in the order of joining until one listener answers true.
  template <class Ask>
  bool AnyOf(Ask ask) {
    const Walk walk(*this);
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
      if (_listeners[i] && ask(*_listeners[i])) return true;
    }
    return false;
  }

  template <class Tell>
  void TellOldestFirst(Tell tell) {
    AnyOf([&](Listener& listener) {
      tell(listener);
      return false;
    });
  }

  template <class Tell>
  void TellNewestFirst(Tell tell) {
    const Walk walk(*this);
    for (std::size_t i = _listeners.size(); i-- > 0;) {
      if (_listeners[i]) tell(*_listeners[i]);
    }
  }

 private:
  /// Keeps every listener at its index for as long as it lives.
  struct Walk {
    explicit Walk(ListenerList& walked) : list(walked) { ++list._walks; }
    ~Walk() {
      --list._walks;
      list.CloseGaps();
    }
    ListenerList& list;
  };

  void CloseGaps() {
    if (_walks == 0) std::erase(_listeners, nullptr);
  }

  std::vector<Listener*> _listeners;
  int _walks = 0;
};

}  // namespace brinewick
