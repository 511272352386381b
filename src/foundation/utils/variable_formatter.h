#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace brinewick {

/// Turns a value into text by a format that holds "{0}", such as "+{0}". Without a format the value stands alone.
template <class T>
class VariableFormatter {
 public:
  VariableFormatter() = default;
  explicit VariableFormatter(std::string format) : _format(std::move(format)) {}

  std::string Format(T value) const {
    return _format.empty() ? fmt::format("{}", value) : fmt::format(fmt::runtime(_format), value);
  }

 private:
  std::string _format;
};

using IntFormatter = VariableFormatter<int>;
using FloatFormatter = VariableFormatter<float>;

}  // namespace brinewick
