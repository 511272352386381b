#include "engine/storage/journal.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/storage/files.h"

namespace brinewick::journal {
namespace {

// The layout: this first line, then each file as "NAME LENGTH BEFORE\n" followed by its bytes and a line break, and
// last "end CHECKSUM\n", the checksum being over everything before that line. Texts in it stay readable as they are.
// The first layout had no BEFORE, which reads as 0.
constexpr std::string_view kFirstLine = "Brinewick journal 2\n";
constexpr std::string_view kFirstLayout = "Brinewick journal 1\n";
constexpr std::string_view kLastLine = "end ";

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/ \n") == std::string_view::npos;
}

/// Takes the text up to the next line break; none when there is none.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return line;
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text, int base = 10) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

bool Write(const std::filesystem::path& path, const Files& files) {
  std::string text(kFirstLine);
  for (const auto& [name, bytes, before] : files) {
    text.append(fmt::format("{} {} {}\n", name, bytes.size(), before)).append(bytes) += '\n';
  }
  text.append(fmt::format("{}{:016x}\n", kLastLine, ChecksumOf(text)));
  return WriteWholeFile(path, text);
}

std::optional<Files> Read(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadPlainFile(path);
  const bool firstLayout = text && text->starts_with(kFirstLayout);
  if (!text || (!text->starts_with(kFirstLine) && !firstLayout)) return std::nullopt;
  const std::size_t last = text->rfind(kLastLine);
  if (last == std::string::npos || text->back() != '\n') return std::nullopt;
  const std::string_view body = std::string_view(*text).substr(0, last);
  const std::string_view stored = std::string_view(*text).substr(last + kLastLine.size());
  if (NumberOf<std::uint64_t>(stored.substr(0, stored.size() - 1), 16) != ChecksumOf(body)) return std::nullopt;

  Files files;
  std::string_view rest = body.substr(kFirstLine.size());
  while (!rest.empty()) {
    const std::optional<std::string_view> header = TakeLine(rest);
    const std::size_t space = header ? header->find(' ') : std::string_view::npos;
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view name = header->substr(0, space);
    std::string_view numbers = header->substr(space + 1);
    std::optional<std::uint64_t> before = 0;
    if (!firstLayout) {
      const std::size_t second = numbers.find(' ');
      if (second == std::string_view::npos) return std::nullopt;
      before = NumberOf<std::uint64_t>(numbers.substr(second + 1));
      numbers = numbers.substr(0, second);
    }
    const std::optional<std::size_t> size = NumberOf<std::size_t>(numbers);
    if (!IsPlainName(name) || !size || !before || *size >= rest.size() || rest[*size] != '\n') return std::nullopt;
    files.push_back({std::string(name), std::string(rest.substr(0, *size)), *before});
    rest.remove_prefix(*size + 1);
  }
  return files;
}

}  // namespace brinewick::journal
