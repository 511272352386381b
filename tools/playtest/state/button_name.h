#pragma once

#include <string_view>

namespace brinewick {

/// Whether `name` is the button's label, or the last whole names of its node's path.
inline bool NamesButton(std::string_view name, std::string_view label, std::string_view path) {
  if (name == label || name == path) return true;
  return path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

}  // namespace brinewick
