#pragma once

#include <string_view>

namespace brinewick {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed one reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// The byte at which the character before, or after, the one at `offset` starts. Stops at either end.
size_t PreviousCharacter(std::string_view text, size_t offset);
size_t NextCharacter(std::string_view text, size_t offset);

size_t CountCharacters(std::string_view text);

}  // namespace brinewick
