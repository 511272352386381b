/*
 * Steps through UTF-8 by treating a byte and the continuation bytes after it as one character, so
 * malformed input still moves on by at least a byte.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace brinewick {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const std::string_view bytes = text.substr(0, NextCharacter(text, 0));
  text.remove_prefix(bytes.size());

  const auto lead = static_cast<unsigned char>(bytes[0]);
  const size_t announced = std::countl_one(lead);
  if (announced == 0) return lead;
  // A stray continuation byte announces 1, and a truncated sequence has fewer bytes than
  // announced; either becomes one replacement character.
  if (announced < 2 || announced > 4 || announced != bytes.size()) return kReplacementCharacter;

  // The mask strips the length bits: for the bytes C3 A9, C3 & 1F gives 3, and 3 << 6 | 29 gives
  // E9 (all but the shift in hex).
  char32_t character = lead & (0x7F >> announced);
  for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
  return character;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && IsContinuation(text[offset])) --offset;
  return offset;
}

size_t NextCharacter(std::string_view text, size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && IsContinuation(text[offset])) ++offset;
  return offset;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
  return count;
}

std::string WithoutUnwritable(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::string_view bytes = text.substr(0, NextCharacter(text, 0));
    if (!IsUnwritable(TakeCharacter(text))) kept += bytes;
  }
  return kept;
}

}  // namespace brinewick
