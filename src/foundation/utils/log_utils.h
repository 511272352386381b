#pragma once

#include <string_view>

namespace brinewick {

class Component;

/// A message, a warning or an error that names the node it comes from. Written in debug builds only.
struct LogUtils {
  static void D(std::string_view prefix, const Component& script, std::string_view text);
  static void W(std::string_view prefix, const Component& script, std::string_view text);
  static void E(std::string_view prefix, const Component& script, std::string_view text);
};

}  // namespace brinewick
