/*
 * Adds a closing line with a counter and checksum to a file's bytes, and splits it off again. A
 * line that is absent or malformed leaves the whole file as content with counter 0; only a
 * well-formed line with the wrong checksum is damage.
 */
#include "engine/storage/save_counter.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/storage/files.h"

namespace brinewick::save_counter {
namespace {

// The last line: "\nBrinewick save COUNTER CHECKSUM\n", the checksum in 16 hexadecimal digits.
constexpr std::string_view kMark = "\nBrinewick save ";
constexpr std::size_t kChecksumDigits = 16;

template <typename Number>
std::optional<Number> NumberOf(std::string_view text, int base = 10) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // from_chars stops at the first character that does not fit, so "12x" is refused by the check on
  // its end.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::string Append(std::string_view bytes, std::uint64_t counter) {
  return fmt::format("{}{}{} {:016x}\n", bytes, kMark, counter, ChecksumOf(bytes));
}

// The result only points into `file`, which must outlive it.
std::optional<Counted> Split(std::string_view file) {
  // The search runs from the end, so the same words inside the content are not taken for the
  // closing line.
  const std::size_t mark = file.rfind(kMark);
  if (mark == std::string_view::npos || !file.ends_with('\n')) return Counted{file, 0};
  const std::string_view line = file.substr(mark + kMark.size(), file.size() - mark - kMark.size() - 1);
  const std::size_t space = line.find(' ');
  // For counter 7 the line has 18 characters with the space at 1, and 18 - 1 - 1 leaves the 16
  // digits.
  if (space == std::string_view::npos || line.size() - space - 1 != kChecksumDigits) return Counted{file, 0};
  const std::optional<std::uint64_t> counter = NumberOf<std::uint64_t>(line.substr(0, space));
  const std::optional<std::uint64_t> checksum = NumberOf<std::uint64_t>(line.substr(space + 1), 16);
  if (!counter || !checksum) return Counted{file, 0};
  const std::string_view bytes = file.substr(0, mark);
  if (ChecksumOf(bytes) != *checksum) return std::nullopt;
  return Counted{bytes, *counter};
}

}  // namespace brinewick::save_counter
