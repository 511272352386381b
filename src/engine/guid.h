#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace brinewick {

/// A 128-bit identity. The empty one, all zeros, stands for none.
struct Guid {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static Guid New();
  constexpr bool IsEmpty() const { return high == 0 && low == 0; }
  /// The usual five hyphenated groups.
  std::string ToString() const;

  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace brinewick

template <>
struct std::hash<brinewick::Guid> {
  std::size_t operator()(const brinewick::Guid& guid) const { return guid.high ^ guid.low; }
};
