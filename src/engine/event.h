#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

namespace brinewick {

/// Tells its handlers in the order they were added. Handlers may come and go meanwhile: one that was removed is not
/// told, one that was added hears the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// For a handler that lives as long as the event.
  void Add(Handler handler) { _entries.push_back(std::make_unique<Entry>(Entry{nullptr, std::move(handler)})); }
  /// The subscription ends with its owner.
  void Add(const Tracked& owner, Handler handler) {
    DropEnded();
    _entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(handler)}));
  }
  template <typename Owner, typename Base>
  void Add(Owner& owner, void (Base::*method)(Args...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  void Remove(const Tracked& owner) {
    for (const auto& entry : _entries) entry->removed |= entry->owner.Get() == &owner;
    DropEnded();
  }
  void Clear() {
    for (const auto& entry : _entries) entry->removed = true;
    DropEnded();
  }

  void Invoke(Args... args) {
    const Raise raise(_raises);
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
      if (!_entries[i]->HasEnded()) _entries[i]->handler(args...);
    }
  }

 private:
  struct Entry {
    Handle<const Tracked> owner;
    Handler handler;
    bool removed = false;

    bool HasEnded() const { return removed || owner.IsStale(); }
  };
  struct Raise {
    explicit Raise(int& count) : count(++count) {}
    ~Raise() { --count; }
    int& count;
  };

  void DropEnded() {
    if (_raises == 0) std::erase_if(_entries, [](const auto& entry) { return entry->HasEnded(); });
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  int _raises = 0;
};

}  // namespace brinewick
