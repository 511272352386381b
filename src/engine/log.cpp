/*
 * Writes log entries to standard error and hands them to the registered hooks, under one mutex.
 * Hooks add and remove themselves under the same lock, so none goes away while an entry is passed
 * round. The mutex is not recursive: a listener that logs, or makes or destroys a hook, would lock
 * it twice.
 */
#include "engine/log.h"

#ifdef __GLIBC__
#include <execinfo.h>
#endif

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace brinewick {
namespace {

// Indexed by LogType, so the order must match the enum's.
constexpr std::array kLevelNames{"info", "warning", "error", "exception"};

struct LogState {
  std::mutex mutex;
  std::vector<Log::Hook*> hooks;
  LogType printedLevel = LogType::Warning;
  bool printing = true;
};

/// Never destroyed, so that other statics can still log as they go.
LogState& State() {
  static auto* const state = new LogState;
  return *state;
}

std::string StackTrace() {
#ifndef __GLIBC__
  // A browser's console shows the stack of its own.
  return {};
#else
  std::array<void*, 24> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The names come in one allocated block, so a single free releases them; null leaves the trace
  // empty.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  std::string trace;
  // Starts at 1 to leave out this function's own frame.
  for (int i = 1; names && i < count; ++i) trace.append(names.get()[i]).push_back('\n');
  return trace;
#endif
}

}  // namespace

Log::Hook::Hook(std::function<void(const LogEntry&)> listener) : _listener(std::move(listener)) {
  const std::scoped_lock lock(State().mutex);
  State().hooks.push_back(this);
}

Log::Hook::~Hook() {
  const std::scoped_lock lock(State().mutex);
  std::erase(State().hooks, this);
}

void Log::Write(LogType type, std::string text) {
  // Built before locking, so gathering a stack does not hold up other threads.
  const LogEntry entry{type, std::move(text), type >= LogType::Error ? StackTrace() : ""};
  const std::scoped_lock lock(State().mutex);
  if (State().printing && type >= State().printedLevel) {
    std::fprintf(stderr, "%s: %s\n", Name(type), entry.text.c_str());
  }
  for (const Hook* hook : State().hooks) hook->_listener(entry);
}

void Log::PrintFrom(LogType level) {
  const std::scoped_lock lock(State().mutex);
  State().printedLevel = level;
  State().printing = true;
}

void Log::PrintNothing() {
  const std::scoped_lock lock(State().mutex);
  State().printing = false;
}

const char* Name(LogType type) { return kLevelNames[static_cast<std::size_t>(type)]; }

}  // namespace brinewick
