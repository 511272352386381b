#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace brinewick {

enum class LogType { Info, Warning, Error, Exception };

/// One line of the log.
struct LogEntry {
  LogType type;
  std::string text;
  /// Filled for errors and exceptions.
  std::string stackTrace;
};

/// The debug log. Any thread may write to it.
class Log {
 public:
  /// Hears every entry, on the thread that wrote it, for as long as it lives. It must not write to the log.
  class Hook {
   public:
    explicit Hook(std::function<void(const LogEntry&)> listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

   private:
    friend class Log;
    std::function<void(const LogEntry&)> _listener;
  };

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogType type, std::string text);

  /// Entries below this level reach the hooks only. Warnings and worse are printed unless told otherwise.
  static void PrintFrom(LogType level);
  /// Every entry reaches the hooks only, until the next PrintFrom.
  static void PrintNothing();
};

/// "info", "warning", "error" or "exception", as a printed entry begins.
const char* Name(LogType type);

/// Runs a callback of the game; an exception that leaves it is logged and the frame goes on.
template <typename Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (const std::exception& exception) {
    Log::Write(LogType::Exception, exception.what());
  } catch (...) {
    Log::Write(LogType::Exception, "Unknown exception");
  }
}

}  // namespace brinewick
