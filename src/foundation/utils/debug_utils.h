#pragma once

#include <fmt/core.h>

#include <string>

namespace brinewick {

/// Collections as text for the log.
struct DebugUtils {
  /// "{1, 2}" for a list, "{a:1, b:2}" for a map, "null" for none.
  template <class Collection>
  static std::string ToString(const Collection* collection) {
    if (!collection) return "null";
    std::string text;
    const char* separator = "";
    for (const auto& item : *collection) {
      if constexpr (requires { typename Collection::mapped_type; }) {
        text += fmt::format("{}{}:{}", separator, item.first, item.second);
      } else {
        text += fmt::format("{}{}", separator, item);
      }
      separator = ", ";
    }
    return "{" + text + "}";
  }
};

}  // namespace brinewick
