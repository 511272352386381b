#pragma once

#include <string>
#include <string_view>

namespace brinewick {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed one reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// The byte at which the character before, or after, the one at `offset` starts. Stops at either end.
size_t PreviousCharacter(std::string_view text, size_t offset);
size_t NextCharacter(std::string_view text, size_t offset);

size_t CountCharacters(std::string_view text);

/// A character that a line of text written by a player may not hold: a control character, which shows as nothing or
/// a box, or one that turns the direction of what follows it (the embeddings, overrides and isolates).
constexpr bool IsUnwritable(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F) || (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069) || character == kReplacementCharacter;
}

/// The text without its unwritable characters, and without any that is malformed.
std::string WithoutUnwritable(std::string_view text);

}  // namespace brinewick
