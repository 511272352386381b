#pragma once

#include <stdexcept>

namespace brinewick {

/// Lends out objects that are costly to make. `T` is a pointer or a handle, empty when nothing can be lent.
template <class T>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;

  virtual bool GrowPool() = 0;
  virtual void AddObject() = 0;
  virtual T BorrowObject() = 0;
  virtual void Clear() = 0;
  virtual void Close() = 0;
  virtual int GetNumActive() const = 0;
  virtual int GetNumIdle() const = 0;
  virtual void ReturnObject(T object) = 0;
};

/// Operations that suit any pool.
struct PoolUtils {
  template <class T>
  static void Prefill(IObjectPool<T>* pool, int count) {
    if (!pool) throw std::invalid_argument("pool must not be null.");
    for (int i = 0; i < count; ++i) pool->AddObject();
  }
};

}  // namespace brinewick
