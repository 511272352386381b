/*
 * Turns the text of a window size into its two sides, or throws when either is unusable.
 */
#include "app/window_size.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace brinewick {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

// The number must fill the whole side: "720px" fails on its leftover letters, and "720x1280x2"
// because its second side is then "1280x2".
bool ReadSide(std::string_view digits, int& side) {
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
  return error == std::errc() && end == digits.end() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

IVec2 ParseWindowSize(const std::string& text) {
  IVec2 size;
  const std::size_t cross = text.find('x');
  if (cross != std::string::npos && ReadSide(text.substr(0, cross), size.x) &&
      ReadSide(text.substr(cross + 1), size.y)) {
    return size;
  }
  throw std::runtime_error(
      fmt::format("The size must be WIDTHxHEIGHT, each from {} to {}, such as 720x1280.", kShortestSide, kLongestSide));
}

}  // namespace brinewick
