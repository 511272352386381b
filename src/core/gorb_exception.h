#pragma once

#include <stdexcept>
#include <string>

namespace brinewick {

/// A logged error on its way to the crash reports. `what()` is the entry's text.
class GorbException : public std::runtime_error {
 public:
  GorbException(const std::string& message, std::string stackTrace, std::string type)
      : std::runtime_error(message), _oldStackTrace(std::move(stackTrace)), _oldMessage(std::move(type)) {}

  /// The name of the entry's type, under which reports are grouped.
  const std::string& Message() const { return _oldMessage; }
  const std::string& StackTrace() const { return _oldStackTrace; }

 private:
  std::string _oldStackTrace;
  std::string _oldMessage;
};

}  // namespace brinewick
