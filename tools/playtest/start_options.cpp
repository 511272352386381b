/*
 * Parses two kinds of option text and throws std::runtime_error when characters are left over
 * after the expected form.
 */
#include "playtest/start_options.h"

#include <charconv>
#include <ctime>
#include <stdexcept>

namespace brinewick {

UtcTime ParseUtc(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  // strptime returns null on a mismatch and otherwise where it stopped, so text after the Z is
  // refused too.
  if (!end || *end) throw std::runtime_error("The time must look like 2026-12-31T23:50:00Z.");
  // timegm reads the parts as UTC, where mktime would apply the local time zone.
  return UtcTime(std::chrono::seconds(timegm(&parts)));
}

std::pair<std::string, int> ParseSetting(const std::string& text) {
  const std::size_t equals = text.find('=');
  int value = 0;
  const char* end = text.data() + text.size();
  // For "TutoState=" from_chars stops where it began, which is already the end, so only the last
  // test refuses it.
  if (equals == std::string::npos || std::from_chars(text.data() + equals + 1, end, value).ptr != end ||
      equals + 1 == text.size()) {
    throw std::runtime_error("A setting must look like TutoState=2.");
  }
  return {text.substr(0, equals), value};
}

}  // namespace brinewick
