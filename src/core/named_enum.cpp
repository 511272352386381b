/*
 * Turns the text of an enumeration into a table once, then answers look-ups from it in both
 * directions. The names are views into that text, so it must outlive the table, as the macro's
 * string literal does.
 */
#include "core/named_enum.h"

#include <algorithm>
#include <cctype>

#include "core/text_numbers.h"

namespace brinewick {
namespace {

// std::tolower is undefined for most negative values, hence the unsigned characters.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  int value = 0;
  for (const std::string_view member : Split(declaration, ',')) {
    const std::size_t equals = member.find('=');
    // Counting goes on from an explicit value, as in the language: "A, B = 5, C" gives 0, 5 and 6.
    if (equals != std::string_view::npos) value = ParseNumber<int>(member.substr(equals + 1)).value();
    _members.push_back({Trim(member.substr(0, equals)), value++});
    _valueByName.emplace(_members.back().name, _members.back().value);
  }
}

std::string_view EnumTable::NameOf(int value) const {
  const auto found =
      std::find_if(_members.begin(), _members.end(), [value](const Member& member) { return member.value == value; });
  return found == _members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name, LetterCase letterCase) const {
  if (letterCase == LetterCase::Exact) {
    const auto found = _valueByName.find(name);
    return found == _valueByName.end() ? std::nullopt : std::optional(found->second);
  }
  const auto found = std::find_if(_members.begin(), _members.end(), [&](const Member& member) {
    // Both ends are given, so the lengths must match too and a mere prefix is not found.
    return std::equal(member.name.begin(), member.name.end(), name.begin(), name.end(), SameLetter);
  });
  return found == _members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace brinewick
