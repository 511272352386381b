#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace brinewick {

/// Something that handles can point to, and that can own subscriptions and tweens. Nodes and components are.
class Tracked {
 public:
  Tracked() = default;
  /// A copy has a life of its own.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) = delete;

 private:
  template <typename>
  friend class Handle;
  std::shared_ptr<void> _life = std::make_shared<char>();
};

/// A pointer that reads as none once its target has been destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : _target(&target), _life(static_cast<const Tracked&>(target)._life) {}
  Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

  T* Get() const { return _life.expired() ? nullptr : _target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// True when it had a target and that is gone.
  bool IsStale() const { return _target && _life.expired(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _life;
};

}  // namespace brinewick
