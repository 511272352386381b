#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

/// Every file that a save writes carries the save counter: the number of the save that last changed it, one more with
/// each save. A start tells by it whether a file is the one that the journal beside it was about to write, the one
/// that it was about to replace, or another one put there since (see settings.h). A file from before the counter
/// counts as 0.
///
/// A file of the game's own format holds it in a last line, after all that the game reads of it: such a format must
/// stop at its own end. The line also holds the checksum of the bytes before it, which tells damage in any format.
namespace save_counter {

/// `bytes` with the last line that holds `counter`.
std::string Append(std::string_view bytes, std::uint64_t counter);

/// A file's own bytes and its counter.
struct Counted {
  std::string_view bytes;
  std::uint64_t counter = 0;
};
/// None when the last line is there but its checksum does not match: the file is damaged. A file without it is all
/// its own bytes, with the counter 0.
std::optional<Counted> Split(std::string_view file);

}  // namespace save_counter
}  // namespace brinewick
