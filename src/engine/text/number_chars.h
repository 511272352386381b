#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace brinewick {

/// std::from_chars, also for floating point with a standard library that offers only its integer forms. The stand-in
/// reads what the real one reads: no spaces, no plus sign and no hexadecimal in front.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& number, int base = 10) {
#ifndef __cpp_lib_to_chars
  if constexpr (std::is_floating_point_v<Number>) {
    const std::string text(first, last);
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    const bool refused = text.size() == digits || std::isspace(static_cast<unsigned char>(text[0])) ||
                         text[digits] == '+' || text[digits] == '-' ||
                         (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] | 0x20) == 'x');
    if (refused) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const long double read = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    number = static_cast<Number>(read);
    return {stop, std::errc()};
  } else {
    return std::from_chars(first, last, number, base);
  }
#else
  if constexpr (std::is_floating_point_v<Number>) {
    return std::from_chars(first, last, number);
  } else {
    return std::from_chars(first, last, number, base);
  }
#endif
}

}  // namespace brinewick
