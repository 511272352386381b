#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brinewick {

static_assert(std::endian::native == std::endian::little, "Saved numbers are copied as they lie in memory.");

/// Stored bytes are damaged, or are not what was asked for.
struct UnreadableData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Carries values to bytes or back, so that one list of a type's fields serves for both.
class Archive {
 public:
  /// For writing.
  Archive() = default;
  /// For reading. Whatever the bytes claim, no more is allocated than they could hold.
  explicit Archive(std::string_view bytes) : _isReading(true), _unread(bytes) {}

  bool IsReading() const { return _isReading; }
  const std::string& Written() const { return _written; }

  void Bytes(void* data, std::size_t size) {
    if (!_isReading) {
      _written.append(static_cast<const char*>(data), size);
      return;
    }
    if (size > _unread.size()) throw UnreadableData("The data ends early.");
    std::memcpy(data, _unread.data(), size);
    _unread.remove_prefix(size);
  }

  /// Writes `length`, or gives the one that was written.
  std::size_t Length(std::size_t length) {
    auto stored = static_cast<std::uint32_t>(length);
    Bytes(&stored, sizeof stored);
    if (_isReading && (stored > _unread.size() || stored > kLongestList)) throw UnreadableData("A list is too long.");
    return stored;
  }

 private:
  static constexpr std::uint32_t kLongestList = 1 << 14;

  bool _isReading = false;
  std::string_view _unread;
  std::string _written;
};

}  // namespace brinewick
