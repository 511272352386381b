#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Declares an enumeration whose member names are also texts of the data sheets, the log and the text tree.
#define BRINEWICK_NAMED_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };      \
  constexpr std::string_view DeclarationOf(Name) { return #__VA_ARGS__; }

namespace brinewick {

enum class LetterCase { Exact, Ignored };

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  /// The first name of `value`; empty when it has none.
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name, LetterCase letterCase) const;

 private:
  struct Member {
    std::string_view name;
    int value;
  };
  std::vector<Member> _members;
  // The data sheets name every row by its code, so an exact name is found without walking the members.
  std::unordered_map<std::string_view, int> _valueByName;
};

template <class E>
concept NamedEnum = requires(E value) {
  DeclarationOf(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(DeclarationOf(E{}));
  return table;
}

/// The member's name, such as "Trash_7"; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
  return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return !NameOf(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
  const std::optional<int> value = TableOf<E>().ValueOf(name, letterCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace brinewick
