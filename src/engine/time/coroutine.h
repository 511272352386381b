#pragma once

// The one place where the two standard libraries we build with name something differently: an older libc++ keeps the
// coroutine types in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace brinewick::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace brinewick::coro
#else
#include <experimental/coroutine>
namespace brinewick::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace brinewick::coro
#endif
