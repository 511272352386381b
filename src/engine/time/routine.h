#pragma once

#include <utility>

#include "engine/time/coroutine.h"

namespace brinewick {

/// What a routine waits for. Make one with the functions below.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };
  Kind kind = Kind::GameTime;
  float seconds = 0;
};

constexpr Wait WaitSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A function that runs over several frames: `co_await WaitSeconds(1);`. A component starts it with `StartRoutine`.
/// Write it as a member or free function that takes its arguments by value; a lambda's captures would not last.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    coro::suspend_always initial_suspend() { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    coro::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

 private:
  friend class Scheduler;
  using Coroutine = coro::coroutine_handle<promise_type>;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Names a routine or a delayed call, so that it can be stopped.
enum class TaskId { None };

}  // namespace brinewick
